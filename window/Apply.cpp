// The window's events handed to the model under their components' design names, and apply(),
// which writes what the model changed into the widgets.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <string>
#include <utility>

#include "calc/text.h"
#include "form/Texts.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

// Vertical distance from the window's outer top edge to where the pop-up menu opens, above a
// pick button's top within its page: room for the title bar, the menu bar and the tab rows.
constexpr int PopupMenuDrop = 84;

// Texts cross to the model as UTF-8. A lone half of a surrogate pair, which a paste can bring
// and UTF-8 cannot hold, crosses in the same three-byte form as any other 16-bit unit (WTF-8), so
// that a copy made by the model gives back exactly the text that was there.
std::string ToModel(const QString& text) {
  return Utf8FromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                           static_cast<std::size_t>(text.size())));
}

// The reverse of ToModel; the model's own texts are plain UTF-8.
QString Text(std::string_view bytes) {
  const std::u16string text = Utf16FromUtf8(bytes);
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether `text` fits in the field without scrolling, measured as QLineEdit lays it out: the text,
// one pixel and the cursor within the contents less the text margins and the 2 pixels QLineEdit
// keeps free on either side.
bool Fits(const QLineEdit& field, const QString& text) {
  constexpr int LineEditMargin = 2;
  const QStyle& style = *field.style();
  QStyleOptionFrame option;
  option.initFrom(&field);
  option.rect = field.contentsRect();
  option.lineWidth =
      field.hasFrame() ? style.pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field) : 0;
  option.state |= QStyle::State_Sunken;
  if (field.isReadOnly()) option.state |= QStyle::State_ReadOnly;
  const QRect contents = style.subElementRect(QStyle::SE_LineEditContents, &option, &field)
                             .marginsRemoved(field.textMargins());
  const int cursor = style.pixelMetric(QStyle::PM_TextCursorWidth, &option, &field);
  return field.fontMetrics().horizontalAdvance(text) + 1 + cursor <=
         contents.width() - 2 * LineEditMargin;
}

// A result is shown from its first digit (QLineEdit would show its end); when it is wider than
// the field, its tooltip holds the whole text, and otherwise there is none.
void ShowResult(QLineEdit& field, const QString& text) {
  field.setText(text);
  field.setCursorPosition(0);
  field.setToolTip(Fits(field, text) ? QString() : text);
}

}  // namespace

void TForm1::clicked(std::string_view component) { apply(model_.Click(component)); }

void TForm1::edited(std::string_view field, const QLineEdit& widget) {
  // A text apply() writes is the model's own: its rules have run already.
  if (applying_) return;
  apply(model_.TextChanged(field, ToModel(widget.text())));
}

void TForm1::picked(std::string_view list, const QComboBox& widget) {
  apply(model_.MaterialPicked(list, widget.currentIndex()));
}

// Writing a field's text runs its change handler, which leaves the model alone meanwhile.
void TForm1::apply(const form::Changes& changes) {
  const bool nested = std::exchange(applying_, true);
  for (const form::TextChange& change : changes.texts) {
    if (const auto edit = edits_.find(change.component); edit != edits_.end()) {
      if (edit->second->isReadOnly())
        ShowResult(*edit->second, Text(change.text));
      else
        edit->second->setText(Text(change.text));
    } else if (const auto label = labels_.find(change.component); label != labels_.end()) {
      label->second->setText(Text(change.text));
      // A screen reader names a field by its label (the buddy), except a list, which it would
      // name by its item: the list is given its label's text as its name.
      if (auto* list = qobject_cast<QComboBox*>(label->second->buddy()))
        list->setAccessibleName(label->second->text());
    }
  }
  for (const form::ListItems& items : changes.lists) {
    QComboBox* list = lists_.at(items.list);
    list->clear();
    for (const char* item : items.items) list->addItem(QString::fromUtf8(item));
  }
  for (const form::Selection& selection : changes.selections)
    lists_.at(selection.list)->setCurrentIndex(selection.index);
  for (const form::Enabled& enabled : changes.enabled) {
    if (const auto edit = edits_.find(enabled.component); edit != edits_.end())
      edit->second->setEnabled(enabled.enabled);
  }
  applying_ = nested;
  if (changes.calculated) recordCalculation(*changes.calculated);
  if (changes.showPage != form::NoPage) PageControl1->showPage(changes.showPage);
  if (!changes.popupAt.empty()) {
    const QToolButton* pickButton = picks_.at(changes.popupAt);
    const QRect frame = frameGeometry();
    openPopupMenu(*PopupMenu1, QPoint(frame.left() + pickButton->x(),
                                      frame.top() + pickButton->y() + PopupMenuDrop));
  }
  if (const auto& message = changes.message) {
    showMessage(
        Text(form::Translate(message->title)), Text(form::TranslateMessage(message->text)),
        message->icon == form::Icon::critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  }
  if (changes.exportTable) exportTable(*changes.exportTable);
  // Leaves the event loop at once ("Ukončiť"); closing the window leaves it with 0.
  if (changes.exitStatus) QCoreApplication::exit(*changes.exitStatus);
}

}  // namespace destimer
