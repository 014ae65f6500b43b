/*
 * Reads a translation file into a flat list of messages and judges a message by whether its
 * translation is finished and keeps the tokens of its source. Failures come back as text in the
 * result, and an empty text means that nothing is wrong.
 */
#include "ts_file.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

namespace i18n_check {

TsFile read_ts(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = "cannot open " + path;
        return ts;
    }
    QXmlStreamReader xml(&file);
    // Outlives the single message because a context's name comes once, ahead of its messages.
    QString context;
    TsMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = TsMessage{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            // Without IncludeChildElements a nested element would raise a reader error and end the
            // loop.
            message.source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value("type").toString();
            message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Stored on the translation, the last part needed; a message without that element is
            // left out.
            ts.messages.push_back(message);
        }
    }
    // Messages read before the error stay in the list, so callers must look at error first.
    if (xml.hasError()) ts.error = path + ": " + xml.errorString();
    return ts;
}

QStringList kept_tokens(const QString& text) {
    static const QRegularExpression token(R"(%(?:\d{1,2}|n|p%)|\(\*\.[\w*]+\)|\{\})");
    QStringList tokens;
    for (auto it = token.globalMatch(text); it.hasNext();) tokens << it.next().captured();
    // Sorted because a translation may reorder its placeholders; repeats remain, so "%1 %1" does
    // not match a single "%1".
    tokens.sort();
    return tokens;
}

QString message_problem(const TsMessage& message) {
    if (!message.type.isEmpty()) return "marked " + message.type;
    if (message.translation.trimmed().isEmpty()) return "no translation";
    const QStringList wanted = kept_tokens(message.source);
    const QStringList kept = kept_tokens(message.translation);
    const auto words = [](const QStringList& tokens) { return tokens.isEmpty() ? QString("none") : tokens.join(' '); };
    if (kept != wanted)
        return "placeholders differ: " + words(wanted) + " in the source, " + words(kept) + " in the translation";
    return {};
}

}  // namespace i18n_check
