// The main window: fourteen calculator pages in a page control, a menu bar and a pop-up menu.
//
// Map of the window:
//   form/Pages.cpp       what is on each page (headings, rows, buttons, positions), as data
//   form/Menus.cpp       the menu bar, the pop-up menu and the page buttons' captions, as data
//   form/Form.cpp        the rules: calculate, clear, pick, hand-back, pop-up, material lists,
//                        the menu commands
//   calc/catalogue.cpp   the calculators, their arguments in the pages' order, and Evaluate
//   Unit1.cpp            builds the window from the pages and menus, each component named as in
//                        the design and connected to the model by that name; FormCreate,
//                        InitPageTexts
//   TableExport.cpp      the OIML page's export: its dialog, the save dialog, the progress
//   Apply.cpp            the events handed to the model, and the one path that applies what the
//                        model changed to the widgets
//   PageControl.cpp      the page control with wrapping flat tabs
//   DesignFont.cpp       the design's faces, resolved once against the installed fonts
//   Records.cpp          the log of --log and the official window's "Protokol" menu;
//                        Protocol.cpp, the protocol's page
//   Startup.cpp          the program's start-up and event loop (shared by main and the tests):
//                        the first page before the first frame, the other pages right after it
//
// Data flow: a widget's event goes to the model (form::Form) under the widget's design name; the
// model answers with what changed (texts, list selections, the page to show, the pop-up menu, a
// box, the end of the program), and apply() writes that into the widgets. Every text and
// selection the widgets come to show is told back to the model, so the two always agree.
#pragma once

#include <QMainWindow>
#include <QMessageBox>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "form/Form.h"
#include "form/TableExport.h"
#include "record/log_file.h"
#include "window/PageControl.h"
#include "window/Protocol.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPrinter;
class QToolButton;

namespace destimer {

// The export's own dialog and the platform's save dialog (window/TableExport.cpp).
bool AskExportFields(QWidget* parent, const form::ExportDialog& dialog, form::ExportFields& fields);
QString AskSaveFileName(QWidget* parent, const QString& title, const QString& suggestedFile);

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // The whole window, every component built, its pages computing with their default coefficient
  // set (the legacy one) or with `set`.
  explicit TForm1(QWidget* parent = nullptr);
  explicit TForm1(const DensityCoefficients& set, QWidget* parent = nullptr);
  ~TForm1() override;

  // The program's start-up: every sheet and tab, but only the first page's components, so that
  // the window shows sooner; finishPages, called right after the first frame and before any
  // event of the user, builds the others with their start texts.
  struct FirstPageOnly {};
  TForm1(FirstPageOnly, const DensityCoefficients& set, QWidget* parent = nullptr);
  void finishPages();

  // The components that hold the others, named as in the design. Every other component is a row
  // of a page, a page button or a menu item: each carries its design name as its objectName, and
  // findChild<...>(name) finds it. All are descendants of the window, which owns them through
  // Qt's parent chain.
  QMenuBar* MainMenu1{};
  QMenu* PopupMenu1{};
  TPageControl* PageControl1{};

  // The design's creation handler: the model's start-up, then every page's texts.
  void FormCreate();
  void InitPageTexts();

  // Every modal box of the window (the error box, the floating-point report, the About box) goes
  // through here, so that tests can read a box instead of a person pressing OK.
  std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>
      showMessage;

  // Opens the pop-up menu with its top-left corner at a screen point; by default without blocking.
  std::function<void(QMenu& menu, const QPoint& at)> openPopupMenu;

  // The export of a whole table (the OIML page's "Export…", window/TableExport.cpp) asks through
  // here: the rows, columns and decimals of its dialog (false: cancelled), and the file in the
  // platform's save dialog (empty: cancelled). Tests answer instead of a person.
  std::function<bool(const form::ExportDialog& dialog, form::ExportFields& fields)> askExportFields;
  std::function<QString(const QString& title, const QString& suggestedFile)> askSaveFileName;
  // --log FILE (window/Records.cpp): every calculation the window shows is logged into `path`.
  // A log that cannot be written is said in one box, and the window computes on without it.
  void startLog(const QString& path);

  // The official window's "Protokol" menu asks through these, so that tests can answer instead
  // of a person: the dialog of the two fields, the PDF's file name (empty: cancelled), the print
  // dialog (false: cancelled).
  std::function<std::optional<ProtocolFields>()> askProtocolFields;
  std::function<QString()> choosePdfFile;
  std::function<bool(QPrinter& printer)> choosePrinter;

 private:
  TForm1(const DensityCoefficients& set, QWidget* parent, int pagesNow);
  int pageCount() const;
  void createMenus();
  void createPageKeys();
  void buildPage(int index);
  form::Changes takeUnbuilt(form::Changes& changes) const;

  // The events, each handed to the model under the component's design name.
  void clicked(std::string_view component);
  void edited(std::string_view field, const QLineEdit& widget);
  void picked(std::string_view list, const QComboBox& widget);
  void apply(const form::Changes& changes);
  void exportTable(const form::ExportRequest& request);
  void recordCalculation(const form::Calculated& calculation);
  void createProtocolMenu();
  void makeProtocol(bool pdf);

  form::Form model_;
  bool applying_ = false;
  int builtPages_ = 0;
  form::Changes unbuiltStartTexts_;  // for the pages finishPages builds
  QString exportFolder_;             // where the last table was saved
  // The components built so far, by design name, for apply() to write into.
  std::unordered_map<std::string_view, QLabel*> labels_;
  std::unordered_map<std::string_view, QLineEdit*> edits_;
  std::unordered_map<std::string_view, QComboBox*> lists_;
  std::unordered_map<std::string_view, QToolButton*> picks_;
  // The records (window/Records.cpp): the log, and the last calculation with the texts of its
  // fields, so that a protocol is only made while the window still shows them.
  std::unique_ptr<record::LogFile> log_;
  QString logPath_;
  std::optional<ProtocolRecord> lastCalculation_;
  std::vector<std::pair<std::string_view, std::string>> lastFields_;
};

}  // namespace destimer
