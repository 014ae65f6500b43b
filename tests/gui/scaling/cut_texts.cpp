/*
 * Finds text and widgets that a Qt window shows only in part, by comparing the pixels each one
 * needs with the pixels it has. The walk starts at the window, checks it against its screen, then
 * sends it and each visible descendant through the same checks: text by widget type, tab and
 * header texts one by one, then edges against the parent or the scroll area's view. Room for text
 * is worked out from the widget's current style and size, so the window must be shown and laid out
 * first. The findings are gathered in one list, which can be turned into readable lines.
 */
#include "cut_texts.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

namespace scaling {

namespace {

// Takes the first name that is not empty: accessible name, object name, the widget's own text or
// title, then the parent's accessible name. The window title and class name are put in front, so a
// finding can be located even if all of these are empty.
QString name_of(const QWidget* widget) {
    QString name = widget->accessibleName();
    if (name.isEmpty()) name = widget->objectName();
    if (name.isEmpty())
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) name = button->text();
    if (name.isEmpty())
        if (const auto* label = qobject_cast<const QLabel*>(widget)) name = label->text();
    if (name.isEmpty())
        if (const auto* box = qobject_cast<const QGroupBox*>(widget)) name = box->title();
    // A table's header by its table's name.
    if (name.isEmpty() && widget->parentWidget() != nullptr) name = widget->parentWidget()->accessibleName();
    return widget->window()->windowTitle() + ": " + widget->metaObject()->className() + " \"" + name + "\"";
}

// "&Read" shows as "Read"; "&&" as "&".
QString without_mnemonic(QString text) {
    // Double ampersands are parked as a control character first, or the removal would take them
    // too: "Save && &Exit" becomes "Save & Exit".
    text.replace("&&", QString(QChar(0x1)));
    text.remove('&');
    text.replace(QChar(0x1), '&');
    return text;
}

// Line breaks start new lines, so the widest single line counts, not the sum.
int plain_width(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split('\n')) widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Text that fills its room exactly still fits: 80 needed in 80 is no finding, 81 is one.
std::optional<CutText> too_wide(const QWidget* widget, const QString& text, int needed, int room) {
    if (text.isEmpty() || needed <= room) return std::nullopt;
    return CutText{name_of(widget), text, "text width", needed, room};
}

std::optional<CutText> too_tall(const QWidget* widget, const QString& text, int needed, int room) {
    if (text.isEmpty() || needed <= room) return std::nullopt;
    return CutText{name_of(widget), text, "text height", needed, room};
}

// A wrapped label cuts its last lines when it is lower than its text needs.
std::optional<CutText> wrapped_label_cut(const QLabel* label) {
    return too_tall(label, label->text(), label->heightForWidth(label->width()), label->height());
}

// Wrapped labels are judged by height alone, since their text adapts to the width. Others are
// checked for width first and for height only if the width fits, so a label gives at most one
// finding.
std::optional<CutText> label_cut(const QLabel* label) {
    if (label->text().isEmpty()) return std::nullopt;
    if (label->wordWrap()) return wrapped_label_cut(label);
    const QString text = label->text();
    // With AutoText, QLabel itself decides by the same Qt::mightBeRichText test, so the text is
    // measured the way it is drawn.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    int needed = 0;
    if (rich) {
        // Markup must not be measured as characters, so the text is laid out as a document. The
        // document's own margin is set to 0, or it would be added to the width.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(text);
        // Rounded up, so that a width of 80.2 needs 81 pixels rather than passing in 80.
        needed = static_cast<int>(std::ceil(document.idealWidth()));
    } else {
        // A label treats "&" as a mnemonic only when it has a buddy; otherwise the character is
        // drawn and takes up width.
        needed = plain_width(label->fontMetrics(), label->buddy() ? without_mnemonic(text) : text);
    }
    // The margin lies on both sides of the text, inside the contents rectangle.
    int room = label->contentsRect().width() - 2 * label->margin();
    // QLabel indents its text by half an "x" inside a frame.
    int indent = label->indent();
    // A negative indent means that QLabel picks one itself; a set indent is used as it is.
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance('x') / 2;
    // The indent applies only at the edge the text is aligned to, so it comes off once, and not at
    // all for centred text.
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight))) room -= indent;
    if (auto cut = too_wide(label, text, needed, room)) return cut;
    // Rich text is checked for width only; counting line breaks would say nothing about its
    // height.
    if (rich) return std::nullopt;
    // Two line breaks make three lines: at a font height of 15, the label needs 45 pixels.
    const int lines = static_cast<int>(text.count('\n')) + 1;
    return too_tall(label, text, lines * label->fontMetrics().height(),
                    label->contentsRect().height() - 2 * label->margin());
}

// Room an icon takes from its text: its width and a gap of 4 pixels. Without an icon nothing is
// taken.
int icon_room(const QIcon& icon, const QSize& size) { return icon.isNull() ? 0 : size.width() + 4; }

// The option is filled by hand because QPushButton's own initStyleOption is protected. The style
// works out the contents rectangle from it, so features that can change the rectangle must be set
// before the call.
std::optional<CutText> push_button_cut(const QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->menu()) option.features |= QStyleOptionButton::HasMenu;
    const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    int room = contents.width() - icon_room(option.icon, option.iconSize);
    // The menu arrow is drawn inside the contents rectangle, so its width is lost to the text.
    if (button->menu()) room -= button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
    const QString text = without_mnemonic(button->text());
    if (auto cut = too_wide(button, text, plain_width(button->fontMetrics(), text), room)) return cut;
    return too_tall(button, text, button->fontMetrics().height(), contents.height());
}

// The caller names the style's contents element for its button type; that rectangle leaves out the
// box or circle, so only the icon still has to come off.
std::optional<CutText> check_button_cut(const QAbstractButton* button, QStyle::SubElement contents) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    int room = button->style()->subElementRect(contents, &option, button).width();
    room -= icon_room(option.icon, option.iconSize);
    const QString text = without_mnemonic(button->text());
    return too_wide(button, text, plain_width(button->fontMetrics(), text), room);
}

std::optional<CutText> group_box_cut(const QGroupBox* box) {
    if (box->title().isEmpty()) return std::nullopt;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    // The style places the title according to the parts named here. Without the check box flag,
    // the title of a checkable box would be taken to start too far left.
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat()) option.features |= QStyleOptionFrame::Flat;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QString text = without_mnemonic(box->title());
    // The title starts where the style puts it and must end inside the box.
    const int needed = label.left() + box->fontMetrics().horizontalAdvance(text);
    // Both numbers count from the box's left edge: a title that starts at 9 and is 100 wide needs
    // 109, and is cut in a box of 105.
    return too_wide(box, text, needed, box->width());
}

// The text of a line edit inside a combo or spin box; QLineEdit keeps two
// pixels on each side of its text.
std::optional<CutText> edit_field_cut(const QWidget* owner, const QLineEdit* edit, const QString& text) {
    // The finding names the owner, as the inner edit is only a part of it. With no text margins,
    // contents 100 wide leave 96 for the text.
    const QMargins margins = edit->textMargins();
    const int room = edit->contentsRect().width() - margins.left() - margins.right() - 4;
    return too_wide(owner, text, edit->fontMetrics().horizontalAdvance(text), room);
}

// The box's text includes its prefix and suffix, which take up room in the field too. Without an
// inner line edit there is nothing to measure.
std::optional<CutText> spin_box_cut(const QAbstractSpinBox* box) {
    const auto* edit = box->findChild<QLineEdit*>();
    return edit != nullptr ? edit_field_cut(box, edit, box->text()) : std::nullopt;
}

// An editable box shows its text in a line edit, measured there; otherwise the style draws the
// text, and the style's edit field gives the room.
std::optional<CutText> combo_box_cut(const QComboBox* box) {
    const QString text = box->currentText();
    if (const QLineEdit* edit = box->lineEdit()) return edit_field_cut(box, edit, text);
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = false;
    option.frame = box->hasFrame();
    option.currentText = text;
    option.currentIcon = box->itemIcon(box->currentIndex());
    option.iconSize = box->iconSize();
    option.subControls = QStyle::SC_All;
    int room =
        box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
    // The current item's icon is drawn inside the edit field, ahead of the text.
    room -= icon_room(option.currentIcon, option.iconSize);
    return too_wide(box, text, box->fontMetrics().horizontalAdvance(text), room);
}

// Each tab is measured on its own, so one bar can add several findings. Hidden tabs are passed
// over.
void tab_bar_cuts(const QTabBar* bar, std::vector<CutText>& found) {
    // The style's figure is the whole extra width of a tab, both sides together, so it is taken
    // off once per tab.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i)) continue;
        int room = bar->tabRect(i).width() - space - icon_room(bar->tabIcon(i), bar->iconSize());
        // A widget set on either side of the tab, such as a close button, narrows the text's room
        // by its width.
        for (auto side : {QTabBar::LeftSide, QTabBar::RightSide})
            if (const QWidget* button = bar->tabButton(i, side)) room -= button->width();
        const QString text = without_mnemonic(bar->tabText(i));
        if (auto cut = too_wide(bar, text, bar->fontMetrics().horizontalAdvance(text), room)) found.push_back(*cut);
    }
}

// Only horizontal headers are checked, and only with a model, since the texts come from it.
void header_cuts(const QHeaderView* header, std::vector<CutText>& found) {
    if (header->orientation() != Qt::Horizontal || header->model() == nullptr) return;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int mark = header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        // A hidden section has size 0, so its text would always be reported as cut.
        if (header->isSectionHidden(section)) continue;
        const QString text = header->model()->headerData(section, Qt::Horizontal).toString();
        int room = header->sectionSize(section) - 2 * margin;
        // Only the section sorted by shows the mark. With a section of 100, margin 4 and mark 12,
        // the room is 92, and 76 where the mark stands.
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section) room -= mark + margin;
        if (auto cut = too_wide(header, text, plain_width(header->fontMetrics(), text), room)) found.push_back(*cut);
    }
}

// The first matching type decides, and a widget gives at most one finding here. Types not listed
// give none; tab bars and headers hold several texts and are handled in check_widget.
std::optional<CutText> text_cut(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label_cut(label);
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return push_button_cut(button);
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return check_button_cut(box, QStyle::SE_CheckBoxContents);
    if (const auto* radio = qobject_cast<const QRadioButton*>(widget))
        return check_button_cut(radio, QStyle::SE_RadioButtonContents);
    if (const auto* group = qobject_cast<const QGroupBox*>(widget)) return group_box_cut(group);
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo_box_cut(combo);
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) return spin_box_cut(spin);
    return std::nullopt;
}

// Widgets in a scroll area's viewport are clipped by design: the user scrolls.
bool in_scrolled_view(const QWidget* widget) {
    // Looks at every ancestor up to the window, so a widget nested deep in the scrolled content
    // counts too. The viewport itself does not, as the walk starts at its parent.
    for (const QWidget* p = widget->parentWidget(); p != nullptr && !p->isWindow(); p = p->parentWidget()) {
        const auto* area = qobject_cast<const QAbstractScrollArea*>(p->parentWidget());
        if (area != nullptr && area->viewport() == p) return true;
    }
    return false;
}

// The widget a scroll area shows in its view, or null.
const QAbstractScrollArea* scrolled_by(const QWidget* widget) {
    // Gives back the area itself, and only for a direct child of its viewport; deeper widgets get
    // null.
    const QWidget* parent = widget->parentWidget();
    if (parent == nullptr) return nullptr;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
    return area != nullptr && area->viewport() == parent ? area : nullptr;
}

// A scroll area's content that reaches past its view where the area shows
// no scroll bar: the user cannot scroll to the part outside.
std::optional<CutText> unscrollable_cut(const QWidget* widget) {
    // Covers what edge_cut leaves out: that check skips everything inside a viewport, so a widget
    // gets a finding from at most one of the two.
    const QAbstractScrollArea* area = scrolled_by(widget);
    if (area == nullptr || widget->size().isEmpty()) return std::nullopt;
    const QRect view = area->viewport()->rect();
    const QRect place = widget->geometry();
    // QRect's bottom is the last row inside, hence the + 1: content 320 high at the top of a view
    // 300 high ends at 319, past 299, and is reported as needing 320 of 300. The bottom is checked
    // first and ends the check.
    if (place.bottom() > view.bottom() && !area->verticalScrollBar()->isVisible())
        return CutText{name_of(widget), {}, "bottom edge", place.bottom() + 1, view.height()};
    if (place.right() > view.right() && !area->horizontalScrollBar()->isVisible())
        return CutText{name_of(widget), {}, "right edge", place.right() + 1, view.width()};
    return std::nullopt;
}

// A widget that reaches past its parent's bottom or right edge: the part
// outside is not drawn. Each level is checked against its own parent, so a
// cut is named once, where it happens.
std::optional<CutText> edge_cut(const QWidget* widget) {
    const QWidget* parent = widget->parentWidget();
    // A window has no parent edge to respect and is measured against the screen instead. A widget
    // with an empty size draws nothing that could be cut.
    if (parent == nullptr || widget->isWindow() || widget->size().isEmpty() || in_scrolled_view(widget))
        return std::nullopt;
    const QRect inside = parent->rect();
    // A widget's geometry is given in its parent's coordinates, so it compares directly with the
    // parent's rectangle, which starts at 0.
    const QRect place = widget->geometry();
    if (place.bottom() > inside.bottom())
        return CutText{name_of(widget), {}, "bottom edge", place.bottom() + 1, inside.height()};
    if (place.right() > inside.right())
        return CutText{name_of(widget), {}, "right edge", place.right() + 1, inside.width()};
    return std::nullopt;
}

// A window that reaches past its screen's free room, being larger than it
// or placed partly outside it: the screen cuts what lies outside, even when
// the window could not be smaller. Each finding spans from the window's
// edge to the room's far edge.
std::optional<CutText> screen_cut(const QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return std::nullopt;
    // The available area leaves out task bars and the like, and the frame geometry includes the
    // title bar. Both are in desktop coordinates, where a screen need not start at 0.
    const QRect room = screen->availableGeometry();
    const QRect place = window->frameGeometry();
    // With a room from 30 to 1029, a window whose last row is 1049 needs 1050 - 30 = 1020 of 1000
    // pixels. Only the first edge that fails is reported.
    if (place.bottom() > room.bottom())
        return CutText{name_of(window), {}, "screen's bottom edge", place.bottom() + 1 - room.top(), room.height()};
    if (place.right() > room.right())
        return CutText{name_of(window), {}, "screen's right edge", place.right() + 1 - room.left(), room.width()};
    // Here the span runs from the window's top to the room's bottom: a window starting at -20 over
    // a room from 0 to 999 needs 1020 of 1000.
    if (place.top() < room.top())
        return CutText{name_of(window), {}, "screen's top edge", room.bottom() + 1 - place.top(), room.height()};
    if (place.left() < room.left())
        return CutText{name_of(window), {}, "screen's left edge", room.right() + 1 - place.left(), room.width()};
    return std::nullopt;
}

// The checks are independent, so one widget can be listed for its text and again for its edge.
void check_widget(const QWidget* widget, std::vector<CutText>& found) {
    if (auto cut = text_cut(widget)) found.push_back(*cut);
    if (const auto* bar = qobject_cast<const QTabBar*>(widget)) tab_bar_cuts(bar, found);
    if (const auto* header = qobject_cast<const QHeaderView*>(widget)) header_cuts(header, found);
    if (auto cut = edge_cut(widget)) found.push_back(*cut);
    if (auto cut = unscrollable_cut(widget)) found.push_back(*cut);
}

}  // namespace

// The window must be visible: in a hidden one no child counts as visible, so only the window
// itself would be checked.
std::vector<CutText> cut_texts(QWidget* window) {
    std::vector<CutText> found;
    if (auto cut = screen_cut(window)) found.push_back(*cut);
    check_widget(window, found);
    // The search goes through all levels, so each nested widget is measured against its own
    // parent.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Other windows (a picker owned by the main window) are checked on their own.
        if (widget->window() != window || !widget->isVisible()) continue;
        check_widget(widget, found);
    }
    return found;
}

// Writes one line per finding, and an empty string for an empty list. Edge findings carry no text,
// so the part with the quoted text is left out for them.
std::string describe(const std::vector<CutText>& found) {
    std::ostringstream out;
    for (const CutText& cut : found) {
        out << cut.widget.toStdString();
        if (!cut.text.isEmpty()) out << " shows \"" << cut.text.toStdString() << "\"";
        out << ": " << cut.what.toStdString() << " needs " << cut.needed << " px, has " << cut.shown << " px\n";
    }
    return out.str();
}

}  // namespace scaling
