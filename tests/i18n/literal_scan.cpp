/*
 * Walks once through C++ source text, character by character, and reports string literals that
 * reach a call showing text without passing through a translating one. There is no parser: a stack
 * of open brackets remembers which identifier stood before each "(", and a literal with a word in
 * it is judged by looking outwards through that stack. Comments and character literals are skipped
 * first, so that quotes and brackets in them cannot upset the stack. The last identifier and last
 * sign seen are kept between steps, because they decide what an opening bracket means.
 */
#include "literal_scan.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace i18n_check {

namespace {

const std::vector<std::string> TRANSLATING_CALLS = {"tr", "translate", "QT_TR_NOOP", "QT_TRANSLATE_NOOP",
                                                    "TRANSLATABLE", "qtTrId"};

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Looks for two neighbouring letters: "%p%" has none, "Ok" has. The cast matters because isalpha
// is undefined for negative chars, as the bytes of UTF-8 text may be.
bool has_word(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (std::isalpha(static_cast<unsigned char>(text[i])) && std::isalpha(static_cast<unsigned char>(text[i + 1])))
            return true;
    return false;
}

bool is_identifier_char(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// An open bracket and what it belongs to. A lambda's body is a wall: a text
// in it belongs to its own statement, not to the call the lambda is given to.
struct Frame {
    // Any bracket that is not a wall is a call, also a brace list, whose empty callee matches no
    // name and so lets the search go on outwards.
    enum class Kind { call, wall } kind;
    std::string callee;  // the identifier before "(", or empty
};

class Scanner {
public:
    explicit Scanner(const std::string& source) : s_(source) {}

    std::vector<Finding> run() {
        while (i_ < s_.size()) step();
        return findings_;
    }

private:
    // The order counts: comments and literals are taken whole before brackets are looked at. Each
    // branch that returns has moved i_ on itself; the others share the step at the end.
    void step() {
        const char c = s_[i_];
        if (c == '\n') ++line_;
        if (starts("//")) return skip_to("\n", false);
        if (starts("/*")) return skip_to("*/", true);
        if (c == '\'') return skip_char_literal();
        if (c == '"') return string_literal();
        if (is_identifier_char(c)) return identifier();
        if (c == '(') {
            stack_.push_back({Frame::Kind::call, last_identifier_ending_here()});
        } else if (c == '{') {
            // In addItems(QStringList{"Close"}) the brace follows an identifier, so it is no wall
            // and the literal still counts as shown by addItems.
            stack_.push_back({previous_is_lambda_head() ? Frame::Kind::wall : Frame::Kind::call, ""});
        } else if ((c == ')' || c == '}') && !stack_.empty()) {
            stack_.pop_back();
        }
        if (!std::isspace(static_cast<unsigned char>(c))) last_sign_ = c;
        ++i_;
    }

    bool starts(const char* text) const { return s_.compare(i_, std::char_traits<char>::length(text), text) == 0; }

    // Line breaks in the skipped part are counted here. A // comment stops before its line break,
    // which step() then counts, so no line is counted twice. Without an end mark the rest of the
    // source is skipped.
    void skip_to(const std::string& end, bool past) {
        const std::size_t at = s_.find(end, i_);
        const std::size_t stop = at == std::string::npos ? s_.size() : at + (past ? end.size() : 0);
        line_ += static_cast<int>(std::count(s_.begin() + static_cast<long>(i_), s_.begin() + static_cast<long>(stop), '\n'));
        i_ = stop;
    }

    // A backslash takes the next character with it, so '\'' does not end early. The position may
    // pass the end of the source, which ends the loop in run().
    void skip_char_literal() {
        ++i_;
        while (i_ < s_.size() && s_[i_] != '\'') i_ += s_[i_] == '\\' ? 2 : 1;
        ++i_;
        last_sign_ = '\'';
    }

    void identifier() {
        const std::size_t start = i_;
        while (i_ < s_.size() && is_identifier_char(s_[i_])) ++i_;
        last_identifier_ = s_.substr(start, i_ - start);
        last_identifier_end_ = i_;
        // The letter a stands for any identifier or number, whatever its last character.
        last_sign_ = 'a';
    }

    // The callee of "(" at i_: the identifier right before it, blanks between allowed.
    std::string last_identifier_ending_here() const {
        // Looking back over blanks finds the callee in tr ("x") too. If anything else stands
        // between, the positions differ and the callee is empty.
        std::size_t j = i_;
        while (j > 0 && std::isspace(static_cast<unsigned char>(s_[j - 1]))) --j;
        return j == last_identifier_end_ ? last_identifier_ : std::string();
    }

    // The bodies of functions and of if statements also follow ")" and become walls, which is
    // right for them too: their statements are no arguments of a call outside.
    bool previous_is_lambda_head() const {
        return last_sign_ == ')' || last_sign_ == ']' || (last_sign_ == 'a' && last_identifier_ == "mutable");
    }

    void string_literal() {
        const int line = line_;
        std::string text;
        ++i_;
        while (i_ < s_.size() && s_[i_] != '"') {
            // The backslash is kept and the character after it taken unseen, so \" does not end
            // the literal and the finding shows the text as written.
            if (s_[i_] == '\\' && i_ + 1 < s_.size()) text += s_[i_++];
            text += s_[i_++];
        }
        ++i_;
        last_sign_ = '"';
        if (!has_word(text)) return;
        if (const auto call = showing_call_around()) findings_.push_back({line, *call, text});
    }

    // The innermost call around the literal that shows or translates text,
    // looking outwards up to a lambda's body; a showing one is a finding.
    std::optional<std::string> showing_call_around() const {
        // The nearest known call decides. In setText(tr("Slave %1").arg("none")) the frame of tr
        // is already closed when "none" is read, so the search passes arg and reports setText.
        for (auto frame = stack_.rbegin(); frame != stack_.rend(); ++frame) {
            if (frame->kind == Frame::Kind::wall) return std::nullopt;
            if (contains(TRANSLATING_CALLS, frame->callee)) return std::nullopt;
            if (contains(showing_calls(), frame->callee)) return frame->callee;
        }
        return std::nullopt;
    }

    // Only a reference is held, so the source must outlive the scanner.
    const std::string& s_;
    std::size_t i_ = 0;
    int line_ = 1;
    std::vector<Frame> stack_;
    std::string last_identifier_;
    std::size_t last_identifier_end_ = std::string::npos;
    char last_sign_ = ' ';
    std::vector<Finding> findings_;
};

}  // namespace

// Names are compared with the bare identifier before the bracket, whatever object it is called on.
// A new wrapper that shows text is not seen until its name is added here.
const std::vector<std::string>& showing_calls() {
    static const std::vector<std::string> calls = {
        // widgets' texts
        "setText", "setWindowTitle", "setToolTip", "setStatusTip", "setWhatsThis", "setPlaceholderText",
        "setTitle", "setFormat", "setAccessibleName", "setAccessibleDescription", "setHeaderLabels",
        "setHorizontalHeaderLabels", "setTabText", "addTab", "addItem", "addItems", "addAction", "addMenu",
        "showMessage", "setLabelText", "setSuffix", "setPrefix", "setSpecialValueText",
        // widgets made with a text
        "QLabel", "QPushButton", "QCheckBox", "QRadioButton", "QGroupBox", "QToolButton", "QAction", "QMenu",
        // dialogs: Qt's, and our wrappers of them
        "warning", "information", "question", "critical", "about", "error", "open_file", "save_file",
        "getOpenFileName", "getSaveFileName", "getExistingDirectory", "getText", "getItem",
        // our own lines that a user reads
        "append_log", "set_bar_state", "set_status", "show_message",
    };
    return calls;
}

std::vector<Finding> untranslated_literals(const std::string& source) {
    return Scanner(source).run();
}

}  // namespace i18n_check
