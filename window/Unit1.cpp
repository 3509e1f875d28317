// Building the main window: frame, fonts, menus and the fourteen pages from their descriptions,
// then FormCreate, which fills in every text.
#include "window/Unit1.h"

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

#include "calc/catalogue.h"
#include "calc/on66u.h"
#include "form/Geometry.h"
#include "window/Components.h"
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

// Creates the component `name` as a child of `parent`, named after the design and stored in its
// member of TForm1.
template <class Widget>
Widget* Create(TForm1& form, std::span<const Member<Widget>> table, std::string_view name,
               QWidget* parent) {
  const Member<Widget>& named = Named(table, name);
  auto* widget = new Widget(parent);
  widget->setObjectName(QString::fromLatin1(named.name));
  form.*named.member = widget;
  return widget;
}

// The same for a component with a handler, which is connected to `signal`.
template <class Widget, class Signal>
Widget* CreateBound(TForm1& form, std::span<const Bound<Widget>> table, std::string_view name,
                    QWidget* parent, Signal signal) {
  const Bound<Widget>& bound = Named(table, name);
  Widget* widget = Create(form, std::span(&bound.component, 1), name, parent);
  if (bound.handler) {
    QObject::connect(widget, signal, &form,
                     [&form, handler = bound.handler] { (form.*handler)(); });
  }
  return widget;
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

QPushButton* CreateButton(TForm1& form, std::string_view name, QWidget* page, const char* caption,
                          const QRect& area) {
  auto* button = CreateBound(form, Buttons(), name, page, &QPushButton::clicked);
  button->setText(QString::fromUtf8(caption));
  button->setGeometry(area);
  // No default button: Enter in a field must not calculate.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : TForm1(DefaultCoefficients(Family::page), parent, form::PageCount) {}

TForm1::TForm1(const DensityCoefficients& set, QWidget* parent)
    : TForm1(set, parent, form::PageCount) {}

TForm1::TForm1(FirstPageOnly, const DensityCoefficients& set, QWidget* parent)
    : TForm1(set, parent, 1) {}

TForm1::TForm1(const DensityCoefficients& set, QWidget* parent, int pagesNow)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      model_(set) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QString::fromUtf8(model_.Title()));
  setFont(DesignFont(11, false));

  showMessage = [this](const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.exec();
  };
  openPopupMenu = [](QMenu& menu, const QPoint& at) { menu.popup(at); };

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
  for (int index = 0; index < form::PageCount; ++index) {
    auto* sheet = Create(*this, Sheets(), form::Pages()[index].sheet, nullptr);
    PageControl1->addPage(sheet, QString::fromUtf8(form::TabCaption(index)));
  }
  for (builtPages_ = 0; builtPages_ < pagesNow; ++builtPages_) buildPage(builtPages_);
  createPageKeys();

  FormCreate();
}

void TForm1::finishPages() {
  if (builtPages_ == form::PageCount) return;
  for (; builtPages_ < form::PageCount; ++builtPages_) buildPage(builtPages_);
  apply(std::exchange(unbuiltStartTexts_, {}));
}

void TForm1::createMenus() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Kept inside the window on desktops that would move it to a global menu bar.
  MainMenu1->setNativeMenuBar(false);

  Sbor1 = MainMenu1->addMenu(QStringLiteral("Súbor"));
  Sbor1->setObjectName(QStringLiteral("Sbor1"));
  Exit1 = Sbor1->addAction(QStringLiteral("Ukončiť"));
  Exit1->setObjectName(QStringLiteral("Exit1"));
  // A menu-bar entry of its own with no drop-down: it acts when clicked.
  Oprograme1 = MainMenu1->addAction(QStringLiteral("O programe"));
  Oprograme1->setObjectName(QStringLiteral("Oprograme1"));
  connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
  connect(Oprograme1, &QAction::triggered, this, [this] { Oprograme1Click(); });

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  zhmotnostnhozlomku1 = PopupMenu1->addAction(QStringLiteral("z hmotnostného zlomku"));
  zhmotnostnhozlomku1->setObjectName(QStringLiteral("zhmotnostnhozlomku1"));
  zdajahustomera1 = PopupMenu1->addAction(QStringLiteral("z údaja hustomera"));
  zdajahustomera1->setObjectName(QStringLiteral("zdajahustomera1"));
  zdajaliehomera1 = PopupMenu1->addAction(QStringLiteral("z údaja liehomera"));
  zdajaliehomera1->setObjectName(QStringLiteral("zdajaliehomera1"));
  connect(zhmotnostnhozlomku1, &QAction::triggered, this, [this] { zhmotnostnhozlomku1Click(); });
  connect(zdajahustomera1, &QAction::triggered, this, [this] { zdajahustomera1Click(); });
  connect(zdajaliehomera1, &QAction::triggered, this, [this] { zdajaliehomera1Click(); });
}

// Paging from the keyboard, anywhere in the window; the tabs stay out of the focus order.
void TForm1::createPageKeys() {
  for (const PageKey& pageKey : PageKeys) {
    auto* shortcut = new QShortcut(QKeySequence(pageKey.key), this);
    connect(shortcut, &QShortcut::activated, this,
            [this, step = pageKey.step] { PageControl1->stepPage(step); });
  }
}

// Creates one page's widgets where the design puts them, each connected to its handler; result
// fields and lists also tell the model what they show. The texts come later, from InitPageTexts.
void TForm1::buildPage(int index) {
  const form::Page& description = form::Pages()[index];
  QWidget* page = PageControl1->page(index);

  int headingTop = HeadingTop;
  for (const form::HeadingLine& line : description.heading) {
    QLabel* heading = Create(*this, Labels(), line.label, page);
    heading->setGeometry(HeadingLeft, headingTop, PageControlArea.width() - 2 * HeadingLeft,
                         TextLineHeight);
    labels_.emplace(line.label, heading);
    headingTop += HeadingLineStep;
  }

  const QIcon glyph = PickGlyph();
  const QColor menuColour = QApplication::palette("QMenu").color(QPalette::Window);
  std::vector<QWidget*> focusChain;
  for (const form::Row& row : description.rows) {
    QLabel* label = Create(*this, Labels(), row.label, page);
    label->setFont(
        LabelFont(QString::fromUtf8(row.labelText), 12, LabelLeft, FieldLeft - LabelGap));
    label->setGeometry(LabelLeft, row.labelTop, PageControlArea.width() - 2 * LabelLeft,
                       TextLineHeight);
    labels_.emplace(row.label, label);

    const QRect fieldArea(QPoint(FieldLeft, row.fieldTop), FieldSize);
    if (row.kind == form::FieldKind::materialList) {
      // Only the user's own pick runs the handler: a selection by the program writes nothing.
      QComboBox* list = CreateBound(*this, Lists(), row.field, page, &QComboBox::activated);
      list->setEditable(false);
      list->setGeometry(fieldArea);
      connect(
          list, &QComboBox::currentIndexChanged, this,
          [this, name = std::string_view(row.field)](int item) { model_.Selected(name, item); });
      lists_.emplace(row.field, list);
      focusChain.push_back(list);
    } else {
      QLineEdit* edit = CreateBound(*this, Edits(), row.field, page, &QLineEdit::textChanged);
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
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { edited(edit); });
      } else {
        focusChain.push_back(edit);
      }
      edits_.emplace(row.field, edit);
    }

    if (row.pick) {
      QToolButton* pickButton =
          CreateBound(*this, PickButtons(), row.pick, page, &QToolButton::clicked);
      pickButton->setGeometry(QRect(QPoint(PickLeft, row.pickTop), PickSize));
      pickButton->setIcon(glyph);
      pickButton->setIconSize(GlyphSize);
      pickButton->setFocusPolicy(Qt::NoFocus);
      pickButton->setToolTip(QString::fromUtf8(form::PickToolTip(row.pick)));
      picks_.emplace(row.pick, pickButton);
    }
  }

  focusChain.push_back(
      CreateButton(*this, description.calculate, page, "Vypočítať", CalculateArea));
  if (description.back)
    focusChain.push_back(CreateButton(*this, description.back, page, "Návrat", BackArea));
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
