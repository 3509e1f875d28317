// The handlers of the window, each a one-line forward to the model, and apply(), which writes what
// the model changed into the widgets.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <string>
#include <utility>

#include "calc/text.h"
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

std::string Name(const QObject* component) { return component->objectName().toStdString(); }

}  // namespace

void TForm1::clicked(const QObject* component) { apply(model_.Click(Name(component))); }

void TForm1::edited(const QLineEdit* field) {
  // A text apply() writes is the model's own: its rules have run already.
  if (applying_) return;
  apply(model_.TextChanged(Name(field), ToModel(field->text())));
}

void TForm1::picked(const QComboBox* list) {
  apply(model_.MaterialPicked(Name(list), list->currentIndex()));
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
    }
  }
  for (const form::ListItems& items : changes.lists) {
    QComboBox* list = lists_.at(items.list);
    list->clear();
    for (const char* item : items.items) list->addItem(QString::fromUtf8(item));
  }
  for (const form::Selection& selection : changes.selections)
    lists_.at(selection.list)->setCurrentIndex(selection.index);
  applying_ = nested;
  if (changes.showPage != form::NoPage) PageControl1->showPage(changes.showPage);
  if (!changes.popupAt.empty()) {
    const QToolButton* pickButton = picks_.at(changes.popupAt);
    const QRect frame = frameGeometry();
    openPopupMenu(*PopupMenu1, QPoint(frame.left() + pickButton->x(),
                                      frame.top() + pickButton->y() + PopupMenuDrop));
  }
  if (const auto& message = changes.message) {
    showMessage(
        Text(message->title), Text(message->text),
        message->icon == form::Icon::critical ? QMessageBox::Critical : QMessageBox::NoIcon);
  }
}

// ---- Named handlers --------------------------------------------------------------------------

void TForm1::Button1Click() { clicked(Button1); }
void TForm1::Button2Click() { clicked(Button2); }
void TForm1::Button3Click() { clicked(Button3); }
void TForm1::Button4Click() { clicked(Button4); }
void TForm1::Button5Click() { clicked(Button5); }
void TForm1::Button6Click() { clicked(Button6); }
void TForm1::Button7Click() { clicked(Button7); }
void TForm1::Button8Click() { clicked(Button8); }
void TForm1::Button9Click() { clicked(Button9); }
void TForm1::Button10Click() { clicked(Button10); }
void TForm1::Button11Click() { clicked(Button11); }
void TForm1::Button12Click() { clicked(Button12); }
void TForm1::Button13Click() { clicked(Button13); }
void TForm1::Button14Click() { clicked(Button14); }

void TForm1::Button15Click() { clicked(Button15); }
void TForm1::Button16Click() { clicked(Button16); }
void TForm1::Button17Click() { clicked(Button17); }
void TForm1::Button18Click() { clicked(Button18); }
void TForm1::Button21Click() { clicked(Button21); }
void TForm1::Button24Click() { clicked(Button24); }
void TForm1::Button25Click() { clicked(Button25); }
void TForm1::Button27Click() { clicked(Button27); }

void TForm1::Edit1Change() { edited(Edit1); }
void TForm1::Edit2Change() { edited(Edit2); }
void TForm1::Edit3Change() { edited(Edit3); }
void TForm1::Edit4Change() { edited(Edit4); }
void TForm1::Edit5Change() { edited(Edit5); }
void TForm1::Edit6Change() { edited(Edit6); }
void TForm1::Edit7Change() { edited(Edit7); }
void TForm1::Edit8Change() { edited(Edit8); }
void TForm1::Edit9Change() { edited(Edit9); }
void TForm1::Edit10Change() { edited(Edit10); }
void TForm1::Edit11Change() { edited(Edit11); }
void TForm1::Edit12Change() { edited(Edit12); }
void TForm1::Edit13Change() { edited(Edit13); }
void TForm1::Edit14Change() { edited(Edit14); }
void TForm1::Edit15Change() { edited(Edit15); }
void TForm1::Edit16Change() { edited(Edit16); }
void TForm1::Edit17Change() { edited(Edit17); }
void TForm1::Edit18Change() { edited(Edit18); }
void TForm1::Edit19Change() { edited(Edit19); }
void TForm1::Edit20Change() { edited(Edit20); }
void TForm1::Edit21Change() { edited(Edit21); }
void TForm1::Edit22Change() { edited(Edit22); }
void TForm1::Edit23Change() { edited(Edit23); }
void TForm1::Edit24Change() { edited(Edit24); }
void TForm1::Edit40Change() { edited(Edit40); }
void TForm1::Edit41Change() { edited(Edit41); }
void TForm1::Edit42Change() { edited(Edit42); }
void TForm1::Edit43Change() { edited(Edit43); }
void TForm1::Edit45Change() { edited(Edit45); }
void TForm1::Edit46Change() { edited(Edit46); }
void TForm1::Edit47Change() { edited(Edit47); }
void TForm1::Edit49Change() { edited(Edit49); }
void TForm1::Edit50Change() { edited(Edit50); }

void TForm1::SpeedButton1Click() { clicked(SpeedButton1); }
void TForm1::SpeedButton2Click() { clicked(SpeedButton2); }
void TForm1::SpeedButton3Click() { clicked(SpeedButton3); }
void TForm1::SpeedButton4Click() { clicked(SpeedButton4); }
void TForm1::SpeedButton5Click() { clicked(SpeedButton5); }
void TForm1::SpeedButton6Click() { clicked(SpeedButton6); }
void TForm1::SpeedButton7Click() { clicked(SpeedButton7); }
void TForm1::SpeedButton8Click() { clicked(SpeedButton8); }
void TForm1::SpeedButton9Click() { clicked(SpeedButton9); }
void TForm1::SpeedButton10Click() { clicked(SpeedButton10); }

void TForm1::zhmotnostnhozlomku1Click() { clicked(zhmotnostnhozlomku1); }
void TForm1::zdajahustomera1Click() { clicked(zdajahustomera1); }
void TForm1::zdajaliehomera1Click() { clicked(zdajaliehomera1); }

void TForm1::ComboBox1Change() { picked(ComboBox1); }
void TForm1::ComboBox2Change() { picked(ComboBox2); }

// Leaves the event loop at once with status 1; closing the window leaves it with 0.
void TForm1::Exit1Click() { QCoreApplication::exit(1); }

void TForm1::Oprograme1Click() {
  showMessage(Text(form::AboutTitle), Text(form::AboutText), QMessageBox::NoIcon);
}

}  // namespace destimer
