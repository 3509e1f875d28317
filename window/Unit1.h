// The main window: fourteen calculator pages in a page control, a menu bar and a pop-up menu.
//
// Map of the window:
//   form/Pages.cpp       what is on each page (headings, rows, buttons, positions), as data
//   form/Form.cpp        the rules: calculate, clear, pick, hand-back, pop-up, material lists
//   calc/catalogue.cpp   the calculators, their arguments in the pages' order, and Evaluate
//   Unit1.cpp            builds the window from the pages, FormCreate, InitPageTexts, menus
//   Components.cpp       each design name bound to its member of TForm1 and to its handler
//   Handlers.cpp         the named handlers, each a one-line forward to the model, and the one
//                        path that applies what the model changed to the widgets
//   PageControl.cpp      the page control with wrapping flat tabs
//   DesignFont.cpp       the design's faces, resolved once against the installed fonts
//   Startup.cpp          the program's start-up and event loop (shared by main and the tests):
//                        the first page before the first frame, the other pages right after it
//
// Data flow: a widget's event goes to its handler, which hands it to the model (form::Form);
// the model answers with what changed (texts, list selections, the page to show, the pop-up
// menu, a box), and apply() writes that into the widgets. Every text and selection the widgets
// come to show is told back to the model, so the two always agree.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "form/Form.h"
#include "window/PageControl.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace destimer {

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // The whole window, every component built, its pages computing with their default coefficient
  // set (the legacy one) or with `set`.
  explicit TForm1(QWidget* parent = nullptr);
  explicit TForm1(const DensityCoefficients& set, QWidget* parent = nullptr);

  // The program's start-up: every sheet and tab, but only the first page's components, so that
  // the window shows sooner; finishPages, called right after the first frame and before any
  // event of the user, builds the others with their start texts.
  struct FirstPageOnly {};
  TForm1(FirstPageOnly, const DensityCoefficients& set, QWidget* parent = nullptr);
  void finishPages();

  // Components, named as in the design; each carries its name as its objectName too. All are
  // descendants of the window, which owns them through Qt's parent chain.
  QMenuBar* MainMenu1{};
  QMenu* Sbor1{};
  QAction *Exit1{}, *Oprograme1{};
  QMenu* PopupMenu1{};
  QAction *zhmotnostnhozlomku1{}, *zdajahustomera1{}, *zdajaliehomera1{};
  TPageControl* PageControl1{};
  QWidget *TabSheet1{}, *TabSheet2{}, *TabSheet3{}, *TabSheet4{}, *TabSheet5{};
  QWidget *TabSheet6{}, *TabSheet7{}, *TabSheet8{}, *TabSheet9{}, *TabSheet10{};
  QWidget *TabSheet11{}, *TabSheet12{}, *TabSheet13{}, *TabSheet14{};
  QLabel *Label1{}, *Label2{}, *Label3{}, *Label4{}, *Label5{}, *Label6{}, *Label7{};
  QLabel *Label8{}, *Label9{}, *Label10{}, *Label11{}, *Label12{}, *Label13{}, *Label14{};
  QLabel *Label15{}, *Label16{}, *Label17{}, *Label18{}, *Label19{}, *Label20{}, *Label21{};
  QLabel *Label22{}, *Label23{}, *Label24{}, *Label25{}, *Label26{}, *Label27{}, *Label28{};
  QLabel *Label29{}, *Label30{}, *Label31{}, *Label32{}, *Label33{}, *Label34{}, *Label35{};
  QLabel *Label36{}, *Label37{}, *Label38{}, *Label39{}, *Label40{}, *Label41{}, *Label42{};
  QLabel *Label43{}, *Label44{}, *Label45{}, *Label46{}, *Label47{}, *Label48{}, *Label49{};
  QLabel *Label50{}, *Label51{}, *Label52{}, *Label53{}, *Label54{}, *Label55{}, *Label56{};
  QLabel *Label57{}, *Label58{}, *Label59{}, *Label60{}, *Label61{}, *Label62{}, *Label63{};
  QLabel *Label64{}, *Label65{}, *Label66{}, *Label67{}, *Label68{}, *Label69{}, *Label70{};
  QLabel *Label72{}, *Label73{};
  QLineEdit *Edit1{}, *Edit2{}, *Edit3{}, *Edit4{}, *Edit5{}, *Edit6{}, *Edit7{};
  QLineEdit *Edit8{}, *Edit9{}, *Edit10{}, *Edit11{}, *Edit12{}, *Edit13{}, *Edit14{};
  QLineEdit *Edit15{}, *Edit16{}, *Edit17{}, *Edit18{}, *Edit19{}, *Edit20{}, *Edit21{};
  QLineEdit *Edit22{}, *Edit23{}, *Edit24{}, *Edit25{}, *Edit26{}, *Edit27{}, *Edit28{};
  QLineEdit *Edit29{}, *Edit30{}, *Edit31{}, *Edit32{}, *Edit33{}, *Edit34{}, *Edit35{};
  QLineEdit *Edit36{}, *Edit37{}, *Edit38{}, *Edit39{}, *Edit40{}, *Edit41{}, *Edit42{};
  QLineEdit *Edit43{}, *Edit44{}, *Edit45{}, *Edit46{}, *Edit47{}, *Edit48{}, *Edit49{};
  QLineEdit *Edit50{}, *Edit51{};
  QComboBox *ComboBox1{}, *ComboBox2{};
  QPushButton *Button1{}, *Button2{}, *Button3{}, *Button4{}, *Button5{}, *Button6{};
  QPushButton *Button7{}, *Button8{}, *Button9{}, *Button10{}, *Button11{}, *Button12{};
  QPushButton *Button13{}, *Button14{};
  QPushButton *Button15{}, *Button16{}, *Button17{}, *Button18{};
  QPushButton *Button21{}, *Button24{}, *Button25{}, *Button27{};
  QToolButton *SpeedButton1{}, *SpeedButton2{}, *SpeedButton3{}, *SpeedButton4{}, *SpeedButton5{};
  QToolButton *SpeedButton6{}, *SpeedButton7{}, *SpeedButton8{}, *SpeedButton9{}, *SpeedButton10{};

  // Handlers, named after their component and event.
  void FormCreate();
  void InitPageTexts();
  // "Vypočítať" on each page.
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void Button5Click();
  void Button6Click();
  void Button7Click();
  void Button8Click();
  void Button9Click();
  void Button10Click();
  void Button11Click();
  void Button12Click();
  void Button13Click();
  void Button14Click();
  // "Návrat" on the pages that hand a result back.
  void Button15Click();
  void Button16Click();
  void Button17Click();
  void Button18Click();
  void Button21Click();
  void Button24Click();
  void Button25Click();
  void Button27Click();
  // Input fields: the clear rule (Edit6 and Edit12 also move their material list).
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void Edit4Change();
  void Edit5Change();
  void Edit6Change();
  void Edit7Change();
  void Edit8Change();
  void Edit9Change();
  void Edit10Change();
  void Edit11Change();
  void Edit12Change();
  void Edit13Change();
  void Edit14Change();
  void Edit15Change();
  void Edit16Change();
  void Edit17Change();
  void Edit18Change();
  void Edit19Change();
  void Edit20Change();
  void Edit21Change();
  void Edit22Change();
  void Edit23Change();
  void Edit24Change();
  void Edit40Change();
  void Edit41Change();
  void Edit42Change();
  void Edit43Change();
  void Edit45Change();
  void Edit46Change();
  void Edit47Change();
  void Edit49Change();
  void Edit50Change();
  // Pick buttons and the items of the pop-up menu.
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton9Click();
  void SpeedButton10Click();
  void zhmotnostnhozlomku1Click();
  void zdajahustomera1Click();
  void zdajaliehomera1Click();
  // The user's own pick in a material list.
  void ComboBox1Change();
  void ComboBox2Change();
  // Menu commands.
  void Exit1Click();
  void Oprograme1Click();

  // Every modal box of the window (the error box, the floating-point report, the About box) goes
  // through here, so that tests can read a box instead of a person pressing OK.
  std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>
      showMessage;

  // Opens the pop-up menu with its top-left corner at a screen point; by default without blocking.
  std::function<void(QMenu& menu, const QPoint& at)> openPopupMenu;

 private:
  TForm1(const DensityCoefficients& set, QWidget* parent, int pagesNow);
  void createMenus();
  void createPageKeys();
  void buildPage(int index);
  form::Changes takeUnbuilt(form::Changes& changes) const;

  void clicked(const QObject* component);
  void edited(const QLineEdit* field);
  void picked(const QComboBox* list);
  void apply(const form::Changes& changes);

  form::Form model_;
  bool applying_ = false;
  int builtPages_ = 0;
  form::Changes unbuiltStartTexts_;  // for the pages finishPages builds
  std::unordered_map<std::string_view, QLabel*> labels_;
  std::unordered_map<std::string_view, QLineEdit*> edits_;
  std::unordered_map<std::string_view, QComboBox*> lists_;
  std::unordered_map<std::string_view, QToolButton*> picks_;
};

}  // namespace destimer
