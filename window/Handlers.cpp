// The handlers of the window. Each named handler hands its own component to one generic path,
// which takes what to do from the tables of Pages.h.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <string_view>

#include "calc/float_errors.h"
#include "calc/vypocty.h"
#include "window/Unit1.h"

namespace destimer {
namespace {

// The title under which the program is listed; the floating-point report carries it.
const char* const ApplicationTitle = "DESTIMER";

const char* const AboutText = "Destimer v 1.72 (26.9.2008) Vydáva tím vývojárov programu Destimer.";

// Vertical distance from the window's outer top edge to where the pop-up menu opens, above a
// pick button's top within its page: room for the title bar, the menu bar and the tab rows.
constexpr int PopupMenuDrop = 84;

// A field's text as a number. The core reads single-byte texts; a character outside ASCII has no
// such byte, so a text that holds one is not a number at all.
bool ReadNumber(const QString& text, double& value) {
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
  if (!ascii) return false;
  const QByteArray bytes = text.toUtf8();
  return ParseNumber(CommaToPoint(std::string_view(bytes.constData(), bytes.size())), value);
}

template <class Row, class Key>
const Row* Find(std::span<const Row> rows, Key Row::*column, Key key) {
  const auto found =
      std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.*column == key; });
  return found == rows.end() ? nullptr : &*found;
}

}  // namespace

// Reads and converts every input before looking at any outcome, so that one box reports them all.
// A floating-point error (an overflow when a typed 1e400 is narrowed, or in the calculation) drops
// the click's results and is reported instead.
void TForm1::calculate(QPushButton* TForm1::*button) {
  const CalculateBinding* binding = Find(CalculateBindings(), &CalculateBinding::button, button);
  if (!binding) return;

  std::vector<double> values(binding->inputs.size());
  bool allConverted = true;
  FloatError error = RunCheckingFloatErrors([&] {
    for (std::size_t i = 0; i < values.size(); ++i) {
      const bool converted = ReadNumber((this->*binding->inputs[i])->text(), values[i]);
      allConverted = allConverted && converted;
    }
  });

  std::vector<std::string> texts(binding->results.size());
  bool calculated = false;
  if (error == FloatError::none && allConverted)
    error = RunCheckingFloatErrors(
        [&] { calculated = binding->calculator(values.data(), texts.data()); });

  if (error != FloatError::none) {
    const std::string_view message = FloatErrorMessage(error);
    showMessage(QString::fromLatin1(ApplicationTitle),
                QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size())) + u'.',
                QMessageBox::Critical);
    return;
  }
  if (!allConverted || !calculated) {
    showInputError();
    return;
  }
  for (std::size_t i = 0; i < texts.size(); ++i)
    (this->*binding->results[i])->setText(QString::fromStdString(texts[i]));
}

void TForm1::showInputError() {
  showMessage(QStringLiteral("Chybne údaje"), QStringLiteral("Chybne zadané vstupné údaje"),
              QMessageBox::NoIcon);
}

// The clear rule: a result on the screen always belongs to the inputs beside it.
void TForm1::clearResultsBeside(EditMember input) {
  for (const PageDescription& page : PageCatalogue()) {
    const bool onThisPage = std::any_of(page.rows.begin(), page.rows.end(), [&](const auto& row) {
      return row.kind == FieldKind::input && row.edit.member == input;
    });
    if (!onThisPage) continue;
    for (const RowDescription& row : page.rows) {
      if (row.kind == FieldKind::result) (this->*row.edit.member)->clear();
    }
  }
}

// Selects the material whose coefficient text is the field's text as the core would read it
// (comma made a point), compared as text: "0.000025" and "2.5e-5" are different materials.
void TForm1::followCoefficient(EditMember coefficient) {
  const MaterialBinding* material =
      Find(MaterialBindings(), &MaterialBinding::coefficient, coefficient);
  if (!material) return;
  const QByteArray bytes = (this->*coefficient)->text().toUtf8();
  const std::string text = CommaToPoint(std::string_view(bytes.constData(), bytes.size()));
  const auto found = std::find(material->coefficients.begin(), material->coefficients.end(), text);
  const int index = found == material->coefficients.end()
                        ? 0
                        : static_cast<int>(std::distance(material->coefficients.begin(), found));
  QComboBox* list = this->*material->list;
  // At start-up the list is still empty and nothing can be selected.
  if (index < list->count() && list->currentIndex() != index) list->setCurrentIndex(index);
}

void TForm1::pickMaterial(QComboBox* TForm1::*list) {
  const MaterialBinding* material = Find(MaterialBindings(), &MaterialBinding::list, list);
  const int index = (this->*list)->currentIndex();
  if (!material || index < 0 || static_cast<std::size_t>(index) >= material->coefficients.size())
    return;
  (this->*material->coefficient)->setText(QString::fromUtf8(material->coefficients[index]));
  (this->*material->result)->clear();
}

// Copies the result into the input that asked for it, chosen by ReturnPage, and goes back there.
// With no matching row nothing is copied, and page ReturnPage is shown all the same.
void TForm1::handBack(QPushButton* TForm1::*button) {
  for (const HandBackRow& row : HandBackTable()) {
    if (row.button == button && row.returnPage == ReturnPage)
      (this->*row.target)->setText((this->*row.source)->text());
  }
  PageControl1->showPage(ReturnPage);
}

void TForm1::pick(QToolButton* TForm1::*button) {
  const PickRow* row = Find(PickTable(), &PickRow::button, button);
  if (!row) return;
  if (row->copyFrom) (this->*row->copyTo)->setText((this->*row->copyFrom)->text());
  ReturnPage = row->returnPage;
  if (row->showPage != OpenPopupMenu) {
    PageControl1->showPage(row->showPage);
    return;
  }
  const QToolButton* pickButton = this->*button;
  const QRect frame = frameGeometry();
  openPopupMenu(*PopupMenu1, QPoint(frame.left() + pickButton->x(),
                                    frame.top() + pickButton->y() + PopupMenuDrop));
}

// ---- Named handlers --------------------------------------------------------------------------

void TForm1::Button1Click() { calculate(&TForm1::Button1); }
void TForm1::Button2Click() { calculate(&TForm1::Button2); }
void TForm1::Button3Click() { calculate(&TForm1::Button3); }
void TForm1::Button4Click() { calculate(&TForm1::Button4); }
void TForm1::Button5Click() { calculate(&TForm1::Button5); }
void TForm1::Button6Click() { calculate(&TForm1::Button6); }
void TForm1::Button7Click() { calculate(&TForm1::Button7); }
void TForm1::Button8Click() { calculate(&TForm1::Button8); }
void TForm1::Button9Click() { calculate(&TForm1::Button9); }
void TForm1::Button10Click() { calculate(&TForm1::Button10); }
void TForm1::Button11Click() { calculate(&TForm1::Button11); }
void TForm1::Button12Click() { calculate(&TForm1::Button12); }
void TForm1::Button13Click() { calculate(&TForm1::Button13); }
void TForm1::Button14Click() { calculate(&TForm1::Button14); }

void TForm1::Button15Click() { handBack(&TForm1::Button15); }
void TForm1::Button16Click() { handBack(&TForm1::Button16); }
void TForm1::Button17Click() { handBack(&TForm1::Button17); }
void TForm1::Button18Click() { handBack(&TForm1::Button18); }
void TForm1::Button21Click() { handBack(&TForm1::Button21); }
void TForm1::Button24Click() { handBack(&TForm1::Button24); }
void TForm1::Button25Click() { handBack(&TForm1::Button25); }
void TForm1::Button27Click() { handBack(&TForm1::Button27); }

void TForm1::Edit1Change() { clearResultsBeside(&TForm1::Edit1); }
void TForm1::Edit2Change() { clearResultsBeside(&TForm1::Edit2); }
void TForm1::Edit3Change() { clearResultsBeside(&TForm1::Edit3); }
void TForm1::Edit4Change() { clearResultsBeside(&TForm1::Edit4); }
void TForm1::Edit5Change() { clearResultsBeside(&TForm1::Edit5); }
void TForm1::Edit6Change() {
  clearResultsBeside(&TForm1::Edit6);
  followCoefficient(&TForm1::Edit6);
}
void TForm1::Edit7Change() { clearResultsBeside(&TForm1::Edit7); }
void TForm1::Edit8Change() { clearResultsBeside(&TForm1::Edit8); }
void TForm1::Edit9Change() { clearResultsBeside(&TForm1::Edit9); }
void TForm1::Edit10Change() { clearResultsBeside(&TForm1::Edit10); }
void TForm1::Edit11Change() { clearResultsBeside(&TForm1::Edit11); }
void TForm1::Edit12Change() {
  clearResultsBeside(&TForm1::Edit12);
  followCoefficient(&TForm1::Edit12);
}
void TForm1::Edit13Change() { clearResultsBeside(&TForm1::Edit13); }
void TForm1::Edit14Change() { clearResultsBeside(&TForm1::Edit14); }
void TForm1::Edit15Change() { clearResultsBeside(&TForm1::Edit15); }
void TForm1::Edit16Change() { clearResultsBeside(&TForm1::Edit16); }
void TForm1::Edit17Change() { clearResultsBeside(&TForm1::Edit17); }
void TForm1::Edit18Change() { clearResultsBeside(&TForm1::Edit18); }
void TForm1::Edit19Change() { clearResultsBeside(&TForm1::Edit19); }
void TForm1::Edit20Change() { clearResultsBeside(&TForm1::Edit20); }
void TForm1::Edit21Change() { clearResultsBeside(&TForm1::Edit21); }
void TForm1::Edit22Change() { clearResultsBeside(&TForm1::Edit22); }
void TForm1::Edit23Change() { clearResultsBeside(&TForm1::Edit23); }
void TForm1::Edit24Change() { clearResultsBeside(&TForm1::Edit24); }
void TForm1::Edit40Change() { clearResultsBeside(&TForm1::Edit40); }
void TForm1::Edit41Change() { clearResultsBeside(&TForm1::Edit41); }
void TForm1::Edit42Change() { clearResultsBeside(&TForm1::Edit42); }
void TForm1::Edit43Change() { clearResultsBeside(&TForm1::Edit43); }
void TForm1::Edit45Change() { clearResultsBeside(&TForm1::Edit45); }
void TForm1::Edit46Change() { clearResultsBeside(&TForm1::Edit46); }
void TForm1::Edit47Change() { clearResultsBeside(&TForm1::Edit47); }
void TForm1::Edit49Change() { clearResultsBeside(&TForm1::Edit49); }
void TForm1::Edit50Change() { clearResultsBeside(&TForm1::Edit50); }

void TForm1::SpeedButton1Click() { pick(&TForm1::SpeedButton1); }
void TForm1::SpeedButton2Click() { pick(&TForm1::SpeedButton2); }
void TForm1::SpeedButton3Click() { pick(&TForm1::SpeedButton3); }
void TForm1::SpeedButton4Click() { pick(&TForm1::SpeedButton4); }
void TForm1::SpeedButton5Click() { pick(&TForm1::SpeedButton5); }
void TForm1::SpeedButton6Click() { pick(&TForm1::SpeedButton6); }
void TForm1::SpeedButton7Click() { pick(&TForm1::SpeedButton7); }
void TForm1::SpeedButton8Click() { pick(&TForm1::SpeedButton8); }
void TForm1::SpeedButton9Click() { pick(&TForm1::SpeedButton9); }
void TForm1::SpeedButton10Click() { pick(&TForm1::SpeedButton10); }

void TForm1::zhmotnostnhozlomku1Click() { PageControl1->showPage(1); }
void TForm1::zdajahustomera1Click() { PageControl1->showPage(8); }
void TForm1::zdajaliehomera1Click() { PageControl1->showPage(9); }

void TForm1::ComboBox1Change() { pickMaterial(&TForm1::ComboBox1); }
void TForm1::ComboBox2Change() { pickMaterial(&TForm1::ComboBox2); }

// Leaves the event loop at once with status 1; closing the window leaves it with 0.
void TForm1::Exit1Click() { QCoreApplication::exit(1); }

void TForm1::Oprograme1Click() {
  showMessage(QStringLiteral("O programe"), QString::fromUtf8(AboutText), QMessageBox::NoIcon);
}

}  // namespace destimer
