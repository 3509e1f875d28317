// Building the main window: frame, fonts, menus and the fourteen pages from their descriptions,
// every component named and connected in one pass over them, then FormCreate, which fills in
// every text.
#include "window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>
#include <iterator>
#include <limits>
#include <span>
#include <string_view>

#include "calc/catalogue.h"
#include "calc/on66u.h"
#include "form/Geometry.h"
#include "form/Texts.h"
#include "window/DesignFont.h"
#include "window/PickGlyph.h"

namespace destimer {
namespace {

// Geometry of the design (form/Geometry.h), in pixels at 96 dpi.
constexpr QSize ToQt(form::Size size) { return {size.width, size.height}; }
constexpr QRect ToQt(form::Area area) { return {area.left, area.top, area.width, area.height}; }
constexpr QSize ClientArea = ToQt(form::ClientArea);
constexpr QRect PageControlArea = ToQt(form::PageControlArea);
using form::FieldLeft;
using form::HeadingLeft;
using form::HeadingLineStep;
using form::HeadingTop;
using form::LabelGap;
using form::LabelLeft;
using form::PickLeft;
using form::TextLineHeight;
constexpr QSize FieldSize = ToQt(form::FieldSize);
constexpr QSize PickSize = ToQt(form::PickSize);
constexpr QSize GlyphSize = ToQt(form::GlyphSize);
constexpr QRect CalculateArea = ToQt(form::CalculateArea);
constexpr QRect BackArea = ToQt(form::BackArea);

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of form/ as the window shows it, in the language chosen at start-up.
QString Shown(std::string_view text) { return FromUtf8(form::Translate(text)); }

// Creates the component `name` as a child of `parent`, with its design name as its objectName.
template <class Widget>
Widget* Create(std::string_view name, QWidget* parent) {
  auto* widget = new Widget(parent);
  widget->setObjectName(FromUtf8(name));
  return widget;
}

// Adds `items` to a menu bar or a menu, a drop-down as a menu of its own and a command as an
// action, each named as in the design; `connectCommand(action, name)` connects a command.
template <class MenuWidget, class ConnectCommand>
void AddItems(MenuWidget& menu, std::span<const form::MenuItem> items,
              const ConnectCommand& connectCommand) {
  for (const form::MenuItem& item : items) {
    if (item.command == form::Command::dropDown) {
      QMenu* dropDown = menu.addMenu(Shown(item.caption));
      dropDown->setObjectName(FromUtf8(item.name));
      AddItems(*dropDown, item.items, connectCommand);
    } else {
      QAction* action = menu.addAction(Shown(item.caption));
      action->setObjectName(FromUtf8(item.name));
      connectCommand(action, item.name);
    }
  }
}

// The keys of every tabbed desktop program that bring the next or the previous page to the front.
struct PageKey {
  QKeyCombination key;
  int step;
};

constexpr PageKey PageKeys[] = {
    {Qt::CTRL | Qt::Key_Tab, +1},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
    {Qt::CTRL | Qt::Key_PageDown, +1},
    {Qt::CTRL | Qt::Key_PageUp, -1},
};

}  // namespace

// Every page of the window, whatever their number.
constexpr int AllPages = std::numeric_limits<int>::max();

TForm1::TForm1(QWidget* parent) : TForm1(DefaultCoefficients(Family::page), parent, AllPages) {}

TForm1::TForm1(const DensityCoefficients& set, QWidget* parent) : TForm1(set, parent, AllPages) {}

TForm1::TForm1(FirstPageOnly, const DensityCoefficients& set, QWidget* parent)
    : TForm1(set, parent, 1) {}

TForm1::TForm1(const DensityCoefficients& set, QWidget* parent, int pagesNow)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      model_(set) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(Shown(model_.Title()));
  setFont(DesignFont(11, false));

  showMessage = [this](const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
  };
  openPopupMenu = [](QMenu& menu, const QPoint& at) { menu.popup(at); };
  askExportFields = [this](const form::ExportDialog& dialog, form::ExportFields& fields) {
    return AskExportFields(this, dialog, fields);
  };
  askSaveFileName = [this](const QString& title, const QString& suggestedFile) {
    return AskSaveFileName(this, title, suggestedFile);
  };

  createMenus();

  auto* client = new QWidget(this);
  client->setFixedSize(ClientArea);
  setCentralWidget(client);
  // The window takes the size of its client area and menu bar, and the user cannot change it.
  layout()->setSizeConstraint(QLayout::SetFixedSize);

  PageControl1 = new TPageControl(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setFont(DesignFont(12, true));
  PageControl1->setGeometry(PageControlArea);
  // Every sheet and its tab now; the pages' components up to `pagesNow`, the rest in finishPages.
  for (int index = 0; index < pageCount(); ++index) {
    auto* sheet = Create<QWidget>(model_.WindowPages()[index].sheet, nullptr);
    PageControl1->addPage(sheet, Shown(form::TabCaption(index)));
  }
  // The official window's further tabs can take another row of tabs: the window grows by it, so
  // that each page keeps the design's room below its tabs. The fourteen pages alone always fit.
  constexpr int PageBottomMargin = 4;
  const int shortfall = PageControl1->pagesTop() + CalculateArea.bottom() + 1 + PageBottomMargin -
                        PageControl1->height();
  if (pageCount() > form::PageCount && shortfall > 0) {
    client->setFixedSize(ClientArea.grownBy(QMargins(0, 0, 0, shortfall)));
    PageControl1->setGeometry(PageControlArea.adjusted(0, 0, 0, shortfall));
  }
  for (builtPages_ = 0; builtPages_ < std::min(pagesNow, pageCount()); ++builtPages_)
    buildPage(builtPages_);
  createPageKeys();

  FormCreate();
}

int TForm1::pageCount() const { return static_cast<int>(model_.WindowPages().size()); }

void TForm1::finishPages() {
  if (builtPages_ == pageCount()) return;
  for (; builtPages_ < pageCount(); ++builtPages_) buildPage(builtPages_);
  apply(std::exchange(unbuiltStartTexts_, {}));
}

// Both menus from their descriptions; a chosen command goes to the model by its name.
void TForm1::createMenus() {
  const auto connectCommand = [this](QAction* action, std::string_view name) {
    connect(action, &QAction::triggered, this, [this, name] { clicked(name); });
  };

  MainMenu1 = menuBar();
  MainMenu1->setObjectName(FromUtf8(form::MenuBar().name));
  // Kept inside the window on desktops that would move it to a global menu bar.
  MainMenu1->setNativeMenuBar(false);
  // A command on the bar itself ("O programe") has no drop-down: it acts when clicked.
  AddItems(*MainMenu1, form::MenuBar().items, connectCommand);
  // The official window's records; the window without the option keeps its menus as they were.
  if (pageCount() > form::PageCount) createProtocolMenu();

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(FromUtf8(form::PopupMenu().name));
  AddItems(*PopupMenu1, form::PopupMenu().items, connectCommand);
}

// Paging from the keyboard, anywhere in the window; the tabs stay out of the focus order.
void TForm1::createPageKeys() {
  for (const PageKey& pageKey : PageKeys) {
    auto* shortcut = new QShortcut(QKeySequence(pageKey.key), this);
    connect(shortcut, &QShortcut::activated, this,
            [this, step = pageKey.step] { PageControl1->stepPage(step); });
  }
}

// Creates one page's widgets where the design puts them, each named as in the design and
// connected to the model under that name; result fields and lists also tell the model what they
// show. The texts come later, from InitPageTexts.
void TForm1::buildPage(int index) {
  const form::Page& description = model_.WindowPages()[index];
  QWidget* page = PageControl1->page(index);

  int headingTop = HeadingTop;
  for (const form::HeadingLine& line : description.heading) {
    auto* heading = Create<QLabel>(line.label, page);
    heading->setGeometry(HeadingLeft, headingTop, PageControlArea.width() - 2 * HeadingLeft,
                         TextLineHeight);
    labels_.emplace(line.label, heading);
    headingTop += HeadingLineStep;
  }

  const QIcon glyph = PickGlyph();
  const QColor menuColour = QApplication::palette("QMenu").color(QPalette::Window);
  std::vector<QWidget*> focusChain;
  for (const form::Row& row : description.rows) {
    // A wide field (the list of tables) starts further left and ends where the others end.
    const int fieldLeft = row.wide ? form::WideFieldLeft : FieldLeft;
    auto* label = Create<QLabel>(row.label, page);
    label->setFont(
        LabelFont(Shown(form::LabelText(row, model_.Set())), 12, LabelLeft, fieldLeft - LabelGap));
    label->setGeometry(LabelLeft, row.labelTop, PageControlArea.width() - 2 * LabelLeft,
                       TextLineHeight);
    labels_.emplace(row.label, label);

    const std::string_view name = row.field;
    const QRect fieldArea(QPoint(fieldLeft, row.fieldTop),
                          QSize(FieldLeft + FieldSize.width() - fieldLeft, FieldSize.height()));
    if (row.kind == form::FieldKind::materialList || row.kind == form::FieldKind::tableList) {
      auto* list = Create<QComboBox>(name, page);
      // Only the user's own pick counts as one: a selection by the program writes nothing.
      connect(list, &QComboBox::activated, this, [this, name, list] { picked(name, *list); });
      list->setEditable(false);
      list->setGeometry(fieldArea);
      connect(list, &QComboBox::currentIndexChanged, this,
              [this, name](int item) { model_.Selected(name, item); });
      lists_.emplace(name, list);
      focusChain.push_back(list);
      // A screen reader announces the field by its label, whatever the label comes to say.
      label->setBuddy(list);
    } else {
      auto* edit = Create<QLineEdit>(name, page);
      // An input's change runs its rules; a result's tells the model what the field shows.
      connect(edit, &QLineEdit::textChanged, this, [this, name, edit] { edited(name, *edit); });
      edit->setGeometry(fieldArea);
      // QLineEdit would silently cut a text at 32767 characters; a field takes whatever is typed.
      // Set before read-only, which makes QLineEdit ignore a new maximum.
      edit->setMaxLength(std::numeric_limits<int>::max());
      if (row.kind == form::FieldKind::result) {
        edit->setReadOnly(true);
        // Out of the Tab order, yet a click still puts the cursor there to copy the result.
        edit->setFocusPolicy(Qt::ClickFocus);
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, menuColour);
        edit->setPalette(palette);
      } else {
        focusChain.push_back(edit);
      }
      edits_.emplace(name, edit);
      label->setBuddy(edit);
    }

    if (row.pick) {
      const std::string_view pick = row.pick;
      auto* pickButton = Create<QToolButton>(pick, page);
      connect(pickButton, &QToolButton::clicked, this, [this, pick] { clicked(pick); });
      pickButton->setGeometry(QRect(QPoint(PickLeft, row.pickTop), PickSize));
      pickButton->setIcon(glyph);
      pickButton->setIconSize(GlyphSize);
      pickButton->setFocusPolicy(Qt::NoFocus);
      pickButton->setToolTip(Shown(form::PickToolTip(row.pick)));
      picks_.emplace(pick, pickButton);
    }
  }

  const auto addButton = [&](std::string_view name, std::string_view caption, const QRect& area) {
    auto* button = Create<QPushButton>(name, page);
    connect(button, &QPushButton::clicked, this, [this, name] { clicked(name); });
    button->setText(Shown(caption));
    button->setGeometry(area);
    // No default button: Enter in a field must not calculate.
    button->setAutoDefault(false);
    button->setDefault(false);
    focusChain.push_back(button);
  };
  if (*description.calculate)
    addButton(description.calculate, form::CalculateCaption, CalculateArea);
  if (description.back) addButton(description.back, form::BackCaption, BackArea);
  for (const form::Action& action : description.actions)
    addButton(action.button, action.caption, ToQt(action.area));
  for (std::size_t i = 1; i < focusChain.size(); ++i) setTabOrder(focusChain[i - 1], focusChain[i]);
}

void TForm1::FormCreate() {
  model_.FormCreate();
  PrepareAlcoholTable();
  InitPageTexts();
}

// Page by page: headings and labels, the inputs' start texts, the material list, then the results.
// What belongs to a page not built yet waits for finishPages.
void TForm1::InitPageTexts() {
  form::Changes changes = model_.InitPageTexts();
  unbuiltStartTexts_ = takeUnbuilt(changes);
  apply(changes);
}

// Moves out of `changes` what is meant for components not built yet.
form::Changes TForm1::takeUnbuilt(form::Changes& changes) const {
  form::Changes unbuilt;
  const auto built = [this](std::string_view name) {
    return edits_.contains(name) || labels_.contains(name) || lists_.contains(name);
  };
  const auto moveOut = [&built](auto& from, auto& to, auto nameOf) {
    const auto unbuiltEntries = std::stable_partition(
        from.begin(), from.end(), [&](const auto& entry) { return built(nameOf(entry)); });
    std::move(unbuiltEntries, from.end(), std::back_inserter(to));
    from.erase(unbuiltEntries, from.end());
  };
  moveOut(changes.texts, unbuilt.texts, [](const form::TextChange& c) { return c.component; });
  moveOut(changes.lists, unbuilt.lists, [](const form::ListItems& l) { return l.list; });
  moveOut(changes.selections, unbuilt.selections, [](const form::Selection& s) { return s.list; });
  return unbuilt;
}

}  // namespace destimer
