/*
 * Composes the texts shown around an update: the question before the start, the version lines, the
 * advice after a failure and the message for an unusable image. start_question joins the inverter
 * line, the version lines and the result of the version check into one text. Each function works
 * from its arguments and the installed translations, and hands the result back as a UTF-8
 * std::string.
 */
#include "gui/update/update_texts.h"

#include <QCoreApplication>
#include <QString>

#include <set>

#include <fmt/format.h>

#include "firmware/version_match.h"
#include "gui/common/window_texts.h"

namespace update_texts {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

std::string version_or_unknown(const firmware::Manifest& versions, const std::string& component) {
    const auto it = versions.find(component);
    return it == versions.end() ? "?" : it->second;
}

// Model and serial number can each be missing on a known inverter, so each has its own fallback.
// The values go into one arg() call: chained calls would also replace a %2 that occurs inside a
// model or port name.
QString inverter_line(const std::optional<firmware::DeviceInfo>& inverter, const std::string& port, int unit_id) {
    if (!inverter)
        return QCoreApplication::translate("UpdateTexts",
                                           "Inverter: not known, the main window was not connected to it. Make sure "
                                           "that slave %1 on %2 is the inverter you mean.")
            .arg(QString::number(unit_id), q(port));
    const QString model = inverter->model ? q(*inverter->model)
                                          : QCoreApplication::translate("UpdateTexts", "model not reported");
    const QString serial = inverter->serial ? q(*inverter->serial)
                                            : QCoreApplication::translate("UpdateTexts", "not reported");
    return QCoreApplication::translate("UpdateTexts", "Inverter: %1, serial number %2 (slave %3 on %4).")
        .arg(model, serial, QString::number(unit_id), q(port));
}

}  // namespace

// Lists the union of both manifests, sorted by name, with "?" where one side lacks a component.
// Before {A: 1, B: 2} and after {B: 3} give "A: 1 → ?" and "B: 2 → 3". The last line has no line
// break, and two empty manifests give an empty text.
std::string version_lines(const firmware::Manifest& before, const firmware::Manifest& after) {
    std::set<std::string> components;
    for (const auto& [name, version] : before) components.insert(name);
    for (const auto& [name, version] : after) components.insert(name);
    std::string lines;
    for (const auto& name : components) {
        if (!lines.empty()) lines += '\n';
        lines += fmt::format("{}: {} → {}", name, version_or_unknown(before, name), version_or_unknown(after, name));
    }
    return lines;
}

std::string start_question(const std::string& port, int unit_id, const std::optional<firmware::DeviceInfo>& inverter,
                           const std::string& image_name, const firmware::Manifest& image) {
    const firmware::Manifest device = inverter ? firmware::device_versions(*inverter) : firmware::Manifest{};
    QString text = QCoreApplication::translate("UpdateTexts", "Update this inverter with %1?").arg(q(image_name));
    text += "\n\n" + inverter_line(inverter, port, unit_id) + "\n\n";
    // Only when both sides are empty is there nothing to list; an unknown inverter with a
    // versioned image still gets its lines, each starting from "?".
    if (device.empty() && image.empty())
        text += QCoreApplication::translate("UpdateTexts", "Neither the inverter nor the image names its versions.");
    else
        text += QCoreApplication::translate("UpdateTexts", "Versions, inverter → image:") + "\n" +
                q(version_lines(device, image));
    const firmware::VersionCheck check = firmware::check_versions(inverter, image);
    if (check.up_to_date())
        text += "\n" + QCoreApplication::translate("UpdateTexts", "The inverter already runs the image's versions.");
    const i18n::Sentence not_compared = firmware::not_compared_sentence(check);
    if (!not_compared.empty()) text += "\n" + sentence_text(not_compared);
    text += "\n\n";
    text += QCoreApplication::translate("UpdateTexts",
                                        "The inverter is switched to protocol G4 if needed and restarts after the "
                                        "update.");
    return text.toStdString();
}

// The English advice is itself the lookup key, so without a matching translation Qt returns it
// unchanged.
std::string advice(firmware::UpdateFailure failure) {
    return QCoreApplication::translate("UpdateAdvice", firmware::update_advice(failure).c_str()).toStdString();
}

std::string image_problem(firmware::ImageProblem problem, const std::string& path) {
    const QString text = QCoreApplication::translate("ImageProblem", firmware::image_problem_template(problem));
    try {
        // The translated template is known only at run time, so fmt cannot check it while
        // compiling and throws format_error on a malformed one. The fallback then words the
        // problem without the translation.
        return fmt::format(fmt::runtime(text.toStdString()), path, firmware::MAX_IMAGE_SIZE);
    } catch (const fmt::format_error&) {
        // A translation with broken braces; the i18n check keeps them whole.
        return firmware::image_problem_text(problem, path);
    }
}

}  // namespace update_texts
