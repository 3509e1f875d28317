// The window after start-up: frame, components and their names, every page's texts, geometry,
// fonts, focus order and the settings of the fields.
#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QToolButton>
#include <set>

#include "calc/vypocty.h"
#include "form_harness.h"

using destimer::TForm1;

namespace {

// One expected line edit: page is its index in PageControl1, result marks a read-only result
// field, and top is its y within the page, while fields() fixes x, width and height at 296, 105
// and 21 for every row.
struct FieldRow {
  // Index of the page the field must sit on, checked through PageControl1->page(page).
  int page;
  const char* name;
  // True for a result field: fields() then expects it read-only, outside the Tab chain and painted
  // with the menu palette's window colour.
  bool result;
  // Text the field must hold right after start-up; most inputs start at "0", results mostly empty.
  const char* startText;
  int top;
};

// Every field in page order, with its start text and top as the design gives them.
const FieldRow Fields[] = {
    {0, "Edit2", false, "0", 51},      {0, "Edit1", false, "0", 76},
    {0, "Edit26", true, "", 101},      {1, "Edit3", false, "0", 52},
    {1, "Edit27", true, "", 77},       {2, "Edit4", false, "0", 52},
    {2, "Edit28", true, "", 77},       {3, "Edit6", false, "0", 76},
    {3, "Edit5", false, "0", 100},     {3, "Edit29", true, "", 124},
    {4, "Edit15", false, "0", 52},     {4, "Edit16", false, "0", 76},
    {4, "Edit30", true, "", 100},      {5, "Edit7", false, "0", 52},
    {5, "Edit8", false, "0", 75},      {5, "Edit9", false, "0", 99},
    {5, "Edit31", true, "", 123},      {6, "Edit17", false, "0", 52},
    {6, "Edit18", false, "0", 75},     {6, "Edit50", false, "1", 99},
    {6, "Edit32", true, "", 123},      {6, "Edit51", true, "", 147},
    {7, "Edit14", false, "0", 52},     {7, "Edit33", true, "", 75},
    {7, "Edit34", true, "", 99},       {8, "Edit10", false, "0", 52},
    {8, "Edit11", false, "0", 75},     {8, "Edit35", true, "0", 99},
    {9, "Edit19", false, "0", 52},     {9, "Edit20", false, "0", 75},
    {9, "Edit36", true, "", 99},       {10, "Edit47", false, "0", 52},
    {10, "Edit21", false, "0", 76},    {10, "Edit37", true, "", 99},
    {10, "Edit48", true, "", 123},     {11, "Edit24", false, "0", 51},
    {11, "Edit22", false, "0", 76},    {11, "Edit23", false, "0", 99},
    {11, "Edit49", false, "1.0", 123}, {11, "Edit38", true, "", 147},
    {11, "Edit25", true, "", 171},     {12, "Edit12", false, "0", 76},
    {12, "Edit13", false, "0", 100},   {12, "Edit39", true, "", 123},
    {13, "Edit40", false, "0", 52},    {13, "Edit41", false, "0", 75},
    {13, "Edit42", false, "0", 99},    {13, "Edit45", false, "1.0", 123},
    {13, "Edit46", false, "1.0", 147}, {13, "Edit43", false, "0", 171},
    {13, "Edit44", true, "", 195},
};

// One expected label: heading selects bold text, and top is its y, as labels() fixes x at 8 for
// all of them.
struct LabelRow {
  int page;
  const char* name;
  const char* text;
  int top;
  bool heading;
};

// Headings come first at top 8, with a second heading line at 24 where the title is split; field
// labels then sit a few pixels below their field, e.g. Label2 at 56 beside Edit2 at 51.
const LabelRow Labels[] = {
    {0, "Label9", "Výpočet hustoty liehu z hmotnostného zlomku etanolu a teploty", 8, true},
    {1, "Label10", "Prepočet hmotnostného zlomku na objemovú koncentráciu pri 20°C", 8, true},
    {2, "Label12", "Prepočet objemovej koncentrácie pri 20°C na hmotnostný zlomok", 8, true},
    {3, "Label7", "Výpočet korekcie na tepelnú rozťažnosť pyknometra", 8, true},
    {4, "Label43", "Výpočet korekčného súčiniteľa Fa na vztlak vzduchu pri vážení", 8, true},
    {5, "Label19", "Výpočet hustoty vzduchu", 8, true},
    {6, "Label49", "Výpočet objemu vody zo zdanlivej hmotnosti a teploty", 8, true},
    {7, "Label37", "Výpočet hustoty a merného objemu vody", 8, true},
    {8, "Label26", "Výpočet objemovej koncentrácie pri 20°C", 8, true},
    {8, "Label60", "z údaja hustomera a teploty merania", 24, true},
    {9, "Label54", "Výpočet objemovej koncentrácie etanolu pri 20°C", 8, true},
    {9, "Label59", "z údaja liehomera a teploty merania", 24, true},
    {10, "Label61", "Výpočet objemu etanolu zo zdanlivej hmotnosti liehu", 8, true},
    {10, "Label62", "a objemovej koncentrácie pri 20°C", 24, true},
    {11, "Label64", "Výpočet objemu etanolu z objemu liehu, objemovej koncentrácie", 8, true},
    {11, "Label67", "a teploty", 24, true},
    {12, "Label31", "Výpočet korekcie na tepelnú rozťažnosť meradla", 8, true},
    {13, "Label16", "Výpočet objemu etanolu z objemu zmesi zisteného", 8, true},
    {13, "Label17", "kontrolným liehovým meradlom", 24, true},
    {0, "Label2", "Hmotnostný zlomok etanolu (0 až 100) %", 56, false},
    {0, "Label1", "Teplota liehu (-20 až 40)°C", 80, false},
    {0, "Label3", "Hustota liehu v kg/m3", 104, false},
    {1, "Label11", "Hmotnostný zlomok etanolu (0 až 100) %", 56, false},
    {1, "Label4", "Objemová koncentrácia etanolu pri 20°C v %", 80, false},
    {2, "Label13", "Objemová koncentrácia pri 20°C (0 až 100) %", 56, false},
    {2, "Label15", "Hmotnostný zlomok etanolu v %", 80, false},
    {3, "Label25", "Materiál pyknometra", 56, false},
    {3, "Label18", "Teplotný koeficient objemovej rozťažnosti 1/°C", 80, false},
    {3, "Label8", "Teplota merania (0 až 30) °C", 104, false},
    {3, "Label14", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", 128, false},
    {4, "Label44", "Hustota látky v kg/m3", 56, false},
    {4, "Label45", "Hustota vzduchu (1 až 1,3)kg/m3", 80, false},
    {4, "Label46", "Korekčný súčiniteľ Fa na vztlak vzduchu", 104, false},
    {5, "Label20", "Atmosférický tlak (850 až 1050) hPa", 56, false},
    {5, "Label21", "Teplota vzduchu v °C", 80, false},
    {5, "Label24", "Relatívna vlhkosť (0 až 100) % r.v.", 104, false},
    {5, "Label22", "Hustota vzduchu v kg/m3", 128, false},
    {6, "Label50", "Hustota vzduchu (1 až 1,3) kg/m3", 56, false},
    {6, "Label51", "Teplota vody (0 až 40)°C", 80, false},
    {6, "Label72", "Hmotnosť vody v kg", 104, false},
    {6, "Label52", "Prevodový koeficient kw v dm3/kg", 128, false},
    {6, "Label73", "Objem vody v dm3", 152, false},
    {7, "Label38", "Teplota vody (0 až 40)°C", 56, false},
    {7, "Label39", "Hustota vody v kg/m3", 80, false},
    {7, "Label40", "Merný objem vody v m3/kg", 104, false},
    {8, "Label27", "Údaj hustomera (780 až 830) kg/m3 a (980 až 1000) kg/m3", 56, false},
    {8, "Label28", "Teplota merania (0 až 30)°C", 80, false},
    {8, "Label29", "Objemová koncentrácia etanolu pri 20°C v %", 104, false},
    {9, "Label55", "Údaj liehomera (0 až 100) %", 56, false},
    {9, "Label56", "Údaj teplomera (0 až 30)°C", 80, false},
    {9, "Label57", "Objemová koncentrácia etanolu pri 20°C v %", 104, false},
    {10, "Label53", "Zdanlivá hmotnosť liehu (zmesi) v kg", 56, false},
    {10, "Label63", "Objemová koncentrácia pri 20°C v rozsahu (0 až 100) %", 80, false},
    {10, "Label65", "Prevodový koeficient km v dm3/kg", 104, false},
    {10, "Label58", "Objem etanolu v dm3", 128, false},
    {11, "Label5", "Objem roztoku v dm3", 56, false},
    {11, "Label68", "Objemová koncentrácia pri 20°C (0 až 100) %", 80, false},
    {11, "Label69", "Teplota liehu (zmesi) (-20 až 40)°C", 104, false},
    {11, "Label66", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", 128, false},
    {11, "Label70", "Prevodový koeficient kv v dm3/dm3", 152, false},
    {11, "Label6", "Objem etanolu v dm3", 176, false},
    {12, "Label32", "Materiál meradla", 56, false},
    {12, "Label33", "Teplotný koeficient objemovej rozťažnosti v 1/°C", 80, false},
    {12, "Label34", "Teplota merania (-20 až 40)°C", 104, false},
    {12, "Label35", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", 128, false},
    {13, "Label23", "Objem liehu (zmesi) v dm3", 56, false},
    {13, "Label30", "Rozdiel stavov záložného počítadla meradla v dm3", 80, false},
    {13, "Label36", "Objem nezaznamenaný liehovým meradlom v dm3", 104, false},
    {13, "Label47", "Korekčný súčiniteľ Fb na teplotnú rozťažnosť", 128, false},
    {13, "Label48", "Korekčný súčiniteľ Kb na chybu liehového meradla", 152, false},
    {13, "Label41", "Prevodový koeficient kv v dm3/dm3", 176, false},
    {13, "Label42", "Objem etanolu v dm3", 200, false},
};

// One small pick button; field names the edit it belongs to, and pickButtons() requires the two
// tops to differ by at most one pixel.
struct PickButtonRow {
  int page;
  const char* name;
  int top;
  const char* field;
};

// Ten rows, matching the ten SpeedButton names in ComponentNames; tops may lag their field by one,
// e.g. SpeedButton8 at 53 beside Edit15 at 52.
const PickButtonRow PickButtons[] = {
    {0, "SpeedButton6", 52, "Edit2"},    {2, "SpeedButton7", 52, "Edit4"},
    {4, "SpeedButton8", 53, "Edit15"},   {4, "SpeedButton4", 77, "Edit16"},
    {6, "SpeedButton1", 53, "Edit17"},   {10, "SpeedButton9", 77, "Edit21"},
    {11, "SpeedButton10", 77, "Edit22"}, {11, "SpeedButton5", 124, "Edit49"},
    {13, "SpeedButton2", 124, "Edit45"}, {13, "SpeedButton3", 172, "Edit43"},
};

// One push button at the foot of a page; back selects the "Návrat" text and the left slot,
// otherwise "Vypočítať" in the right slot.
struct PageButtonRow {
  int page;
  const char* name;
  bool back;
};

// Pages 3, 4, 6, 7, 10 and 13 list only a Vypočítať button; pageButtons() counts the rows per
// page, so an unlisted push button on a page fails the test.
const PageButtonRow PageButtons[] = {
    {0, "Button1", false},   {0, "Button16", true},   {1, "Button2", false},
    {1, "Button17", true},   {2, "Button3", false},   {2, "Button18", true},
    {3, "Button4", false},   {4, "Button9", false},   {5, "Button5", false},
    {5, "Button21", true},   {6, "Button10", false},  {7, "Button8", false},
    {8, "Button6", false},   {8, "Button24", true},   {9, "Button11", false},
    {9, "Button25", true},   {10, "Button12", false}, {11, "Button13", false},
    {11, "Button15", true},  {12, "Button7", false},  {12, "Button27", true},
    {13, "Button14", false},
};

// Every component of the design, by the name the design gives it.
// clang-format off
const char* const ComponentNames[] = {
    "MainMenu1", "Sbor1", "Exit1", "Oprograme1", "PopupMenu1", "zhmotnostnhozlomku1",
    "zdajahustomera1", "zdajaliehomera1", "PageControl1", "TabSheet1", "TabSheet2", "TabSheet3",
    "TabSheet4", "TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9", "TabSheet10",
    "TabSheet11", "TabSheet12", "TabSheet13", "TabSheet14", "Label1", "Label2", "Label3", "Label4",
    "Label5", "Label6", "Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Label13",
    "Label14", "Label15", "Label16", "Label17", "Label18", "Label19", "Label20", "Label21",
    "Label22", "Label23", "Label24", "Label25", "Label26", "Label27", "Label28", "Label29",
    "Label30", "Label31", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37",
    "Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45",
    "Label46", "Label47", "Label48", "Label49", "Label50", "Label51", "Label52", "Label53",
    "Label54", "Label55", "Label56", "Label57", "Label58", "Label59", "Label60", "Label61",
    "Label62", "Label63", "Label64", "Label65", "Label66", "Label67", "Label68", "Label69",
    "Label70", "Label72", "Label73", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7",
    "Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
    "Edit17", "Edit18", "Edit19", "Edit20", "Edit21", "Edit22", "Edit23", "Edit24", "Edit25",
    "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33", "Edit34",
    "Edit35", "Edit36", "Edit37", "Edit38", "Edit39", "Edit40", "Edit41", "Edit42", "Edit43",
    "Edit44", "Edit45", "Edit46", "Edit47", "Edit48", "Edit49", "Edit50", "Edit51", "ComboBox1",
    "ComboBox2", "Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7",
    "Button8", "Button9", "Button10", "Button11", "Button12", "Button13", "Button14", "Button15",
    "Button16", "Button17", "Button18", "Button21", "Button24", "Button25", "Button27",
    "SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4", "SpeedButton5", "SpeedButton6",
    "SpeedButton7", "SpeedButton8", "SpeedButton9", "SpeedButton10"};
// clang-format on

// Owned through Qt's parent chain, so the window's end ends it too.
bool OwnedBy(const QObject* component, const QObject* owner) {
  // Walks the whole parent chain, not only the direct parent, because components sit inside pages
  // inside PageControl1 inside the window.
  for (const QObject* parent = component->parent(); parent; parent = parent->parent()) {
    if (parent == owner) return true;
  }
  // Reaching a null parent without meeting owner means the component would outlive the window.
  return false;
}

// Accepts any substitute when MS Sans Serif is not installed; where it is installed, the font must
// actually resolve to it.
bool IsSansSerifStandIn(const QFont& font) {
  return !QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif")) ||
         QFontInfo(font).family() == QStringLiteral("MS Sans Serif");
}

}  // namespace

// Each test slot, apart from the _data ones, builds its own FormHarness, so clicks or typing in
// one test never reach another.
class TestStartup : public QObject {
  Q_OBJECT

 private slots:
  // Checks the fixed-size frame, the page control's place and the two font sizes: 11 px plain for
  // the window, 12 px bold for the pages.
  void windowFrame() {
    FormHarness h;
    QCOMPARE(h.form.windowTitle(), QStringLiteral("Destimer"));
    // The central widget excludes the menu bar, so 432 by 320 is the client area of the design.
    QCOMPARE(h.form.centralWidget()->size(), QSize(432, 320));
    // Equal minimum and maximum sizes make the window non-resizable, which goes with the missing
    // maximize button below.
    QCOMPARE(h.form.minimumSize(), h.form.maximumSize());
    QCOMPARE(h.form.size(), h.form.minimumSize());
    const Qt::WindowFlags flags = h.form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(h.form.PageControl1->geometry(), QRect(0, 8, 433, 313));
    QCOMPARE(h.form.PageControl1->count(), 14);
    QCOMPARE(h.form.PageControl1->currentIndex(), 0);
    // QFontInfo reports the size the font actually resolved to, not the one requested, so a
    // substituted font with another size fails here.
    QCOMPARE(QFontInfo(h.form.font()).pixelSize(), 11);
    QVERIFY(!h.form.font().bold());
    QCOMPARE(QFontInfo(h.form.PageControl1->font()).pixelSize(), 12);
    QVERIFY(h.form.PageControl1->font().bold());
    QVERIFY(IsSansSerifStandIn(h.form.PageControl1->font()));
  }

  // Each component of the design is there once under its name, and no other widget or menu item
  // of the window carries a name of its own (Qt's internal ones start with "qt_").
  void componentsCarryTheirNames() {
    // Two passes: every design name must resolve once, then the set of all named widgets and
    // actions must equal the design's set exactly.
    FormHarness h;
    std::set<QString> expected;
    for (const char* name : ComponentNames) {
      // findChildren searches recursively, so a name used twice anywhere under the window gives
      // two hits and fails.
      const QList<QObject*> named = h.form.findChildren<QObject*>(QString::fromLatin1(name));
      QVERIFY2(named.size() == 1, name);
      // Passing the window itself ties every component's lifetime to it through the parent chain.
      QVERIFY2(OwnedBy(named[0], &h.form), name);
      expected.insert(QString::fromLatin1(name));
    }
    std::set<QString> names;
    // Only widgets and actions are counted; other named objects such as layouts or models may
    // carry names freely.
    for (const QObject* component : h.form.findChildren<QObject*>()) {
      if (!component->isWidgetType() && !qobject_cast<const QAction*>(component)) continue;
      const QString name = component->objectName();
      // Unnamed objects and Qt's "qt_" internals are skipped so that only names given by the
      // window's own code are compared.
      if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_"))) names.insert(name);
    }
    // Comparing sorted sets reports both missing and extra names in one check.
    QCOMPARE(names, expected);
  }

  // Rows pair each tab caption with the TabSheet that must back it; the tab order differs from the
  // sheet numbering.
  void pageTabs_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("sheet");
    const char* const captions[] = {"1A-1", "1A-2", "1A-3", "1A-4", "1A-5", "1A-6", "1A-7",
                                    "1A-8", "1B-1", "1B-2", "2-1",  "2-2",  "2-3",  "2-4"};
    // Indexed by page: e.g. page 4, caption "1A-5", must be TabSheet8, and page 8, caption "1B-1",
    // TabSheet6.
    const int sheets[] = {1, 2, 3, 4, 8, 5, 9, 10, 6, 11, 12, 13, 7, 14};
    for (int page = 0; page < 14; ++page)
      QTest::newRow(captions[page]) << page << QString::fromLatin1(captions[page])
                                    << QStringLiteral("TabSheet%1").arg(sheets[page]);
  }

  // Checks the caption and sheet of one tab, then that clicking it shows its page and leaves it
  // the only checked tab.
  void pageTabs() {
    QFETCH(int, page);
    QFETCH(QString, caption);
    QFETCH(QString, sheet);
    FormHarness h;
    QCOMPARE(h.form.PageControl1->tabButton(page)->text(), caption);
    QCOMPARE(h.form.PageControl1->page(page)->objectName(), sheet);
    // At start only tab 0 is checked, matching currentIndex 0 in windowFrame().
    QCOMPARE(h.form.PageControl1->tabButton(page)->isChecked(), page == 0);

    // Clicking through the harness exercises the tab button itself rather than setting the index
    // directly.
    h.clickTab(page);
    QCOMPARE(h.form.PageControl1->currentIndex(), page);
    QVERIFY(h.form.PageControl1->page(page)->isVisible());
    // All 14 buttons are rechecked, so a previous tab that stays checked fails the test.
    for (int other = 0; other < 14; ++other)
      QCOMPARE(h.form.PageControl1->tabButton(other)->isChecked(), other == page);
  }

  // Fourteen tabs cannot fit in one line of the page control's width, so they must wrap into at
  // least two rows and stay inside it.
  void tabsWrapIntoRows() {
    FormHarness h;
    std::set<int> rowTops;
    const int width = h.form.PageControl1->width();
    for (int page = 0; page < 14; ++page) {
      const QPushButton* tab = h.form.PageControl1->tabButton(page);
      QVERIFY(tab->isFlat());
      QVERIFY(tab->isCheckable());
      QCOMPARE(tab->focusPolicy(), Qt::NoFocus);
      QVERIFY(tab->isVisible());
      QVERIFY(tab->geometry().left() >= 0);
      // The right edge must stay strictly below the width, which is the first x outside the
      // control.
      QVERIFY2(tab->geometry().right() < width, qPrintable(tab->text()));
      rowTops.insert(tab->y());
    }
    QVERIFY(rowTops.size() >= 2);
    // The pages start below the last row and still hold the buttons at the design's place.
    const QPushButton* lastTab = h.form.PageControl1->tabButton(13);
    // Pages must begin below the bottom of the last tab row so no tab covers page content.
    QVERIFY(h.form.PageControl1->pagesTop() > lastTab->geometry().bottom());
    // 228 and 25 are the top and height of the page buttons in pageButtons(), so the page area
    // must be tall enough to hold them under the tab rows.
    QVERIFY(h.form.PageControl1->pagesTop() + 228 + 25 <= h.form.PageControl1->height());
  }

  // One row per Fields entry, named by the field so a failure names the widget.
  void fields_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("startText");
    QTest::addColumn<int>("top");
    for (const FieldRow& row : Fields)
      QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name) << row.result
                              << QString::fromUtf8(row.startText) << row.top;
  }

  // Checks parent page, start text, geometry, font, read-only state, Tab focus, length limit and,
  // for results, background colour of one field.
  void fields() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(bool, result);
    QFETCH(QString, startText);
    QFETCH(int, top);
    FormHarness h;
    const QLineEdit* field = h.edit(name);
    QCOMPARE(field->parentWidget(), h.form.PageControl1->page(page));
    QCOMPARE(field->text(), startText);
    // Only top varies between fields; every field shares x 296, width 105 and height 21.
    QCOMPARE(field->geometry(), QRect(296, top, 105, 21));
    QCOMPARE(QFontInfo(field->font()).pixelSize(), 12);
    QVERIFY(field->font().bold());
    QCOMPARE(field->isReadOnly(), result);
    // The negation turns the policy flag into a bool: inputs must accept Tab focus and result
    // fields must refuse it.
    QVERIFY(!(field->focusPolicy() & Qt::TabFocus) == result);
    // QLineEdit's default limit is 32767 characters, so this requires the window to raise it;
    // inputTakesAnyLength() types past that limit.
    QVERIFY(field->maxLength() > 1000000);
    const QColor base = field->palette().color(QPalette::Base);
    // Only result fields are checked for colour: their base must equal the window colour of the
    // QMenu palette.
    if (result) QCOMPARE(base, QApplication::palette("QMenu").color(QPalette::Window));
  }

  // One row per Labels entry, carrying text, top and whether the label is a heading.
  void labels_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("heading");
    for (const LabelRow& row : Labels)
      QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name)
                              << QString::fromUtf8(row.text) << row.top << row.heading;
  }

  // Checks parent page, text, position, font size, boldness and font family of one label, and that
  // it is wide enough for its text.
  void labels() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, top);
    QFETCH(bool, heading);
    FormHarness h;
    const QLabel* label = h.find<QLabel>(name);
    QCOMPARE(label->parentWidget(), h.form.PageControl1->page(page));
    QCOMPARE(label->text(), text);
    // Every label starts at x 8; only the top comes from the table.
    QCOMPARE(label->pos(), QPoint(8, top));
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 12);
    QCOMPARE(label->font().bold(), heading);
    QVERIFY(IsSansSerifStandIn(label->font()));
    // Sized to its text, as labels that size themselves are.
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(text));
  }

  // One row per PickButtons entry, naming the field each button serves.
  void pickButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("field");
    for (const PickButtonRow& row : PickButtons)
      QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name) << row.top
                              << QString::fromLatin1(row.field);
  }

  // Checks the place, focus policy, empty text and icon of one pick button and its alignment with
  // its field.
  void pickButtons() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(int, top);
    QFETCH(QString, field);
    FormHarness h;
    const auto* button = h.find<QToolButton>(name);
    QCOMPARE(button->parentWidget(), h.form.PageControl1->page(page));
    // x 405 lies four pixels right of the field's right edge at 296 plus 105; the button is 19
    // pixels square.
    QCOMPARE(button->geometry(), QRect(405, top, 19, 19));
    // A one-pixel tolerance admits rows like SpeedButton8 at 53 beside Edit15 at 52.
    QVERIFY(qAbs(button->y() - h.edit(field)->y()) <= 1);
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->text().isEmpty());
    QCOMPARE(button->iconSize(), QSize(16, 16));
    // One glyph on all ten buttons.
    const QImage glyph = button->icon().pixmap(16, 16).toImage();
    // For SpeedButton1 the comparison below is with itself, so this null check is what guards that
    // button's glyph.
    QVERIFY(!glyph.isNull());
    // Each button's 16 by 16 image must equal SpeedButton1's pixel for pixel.
    QCOMPARE(glyph, h.find<QToolButton>("SpeedButton1")->icon().pixmap(16, 16).toImage());
  }

  // One row per PageButtons entry, with back telling which of the two button kinds it is.
  void pageButtons_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("back");
    for (const PageButtonRow& row : PageButtons)
      QTest::newRow(row.name) << row.page << QString::fromLatin1(row.name) << row.back;
  }

  // Checks text, slot, font and default state of one page button and that its page holds no push
  // button beyond those listed.
  void pageButtons() {
    QFETCH(int, page);
    QFETCH(QString, name);
    QFETCH(bool, back);
    FormHarness h;
    const auto* button = h.find<QPushButton>(name);
    QCOMPARE(button->parentWidget(), h.form.PageControl1->page(page));
    QCOMPARE(button->text(), back ? QStringLiteral("Návrat") : QStringLiteral("Vypočítať"));
    // Both slots share top 228 and size 75 by 25; Návrat's x 264 leaves a five-pixel gap before
    // Vypočítať at 344.
    QCOMPARE(button->geometry(), back ? QRect(264, 228, 75, 25) : QRect(344, 228, 75, 25));
    QVERIFY(button->font().bold());
    QVERIFY(!button->isDefault());
    // With both flags false, no page button acts as the default one.
    QVERIFY(!button->autoDefault());
    const auto buttonsOnPage = h.form.PageControl1->page(page)->findChildren<QPushButton*>();
    // The expected count is the number of table rows for this page, e.g. 1 for page 3 and 2 for
    // page 0.
    QCOMPARE(buttonsOnPage.size(),
             std::count_if(std::begin(PageButtons), std::end(PageButtons),
                           [page](const PageButtonRow& row) { return row.page == page; }));
  }

  // The expected names come from the same arrays the calculation code exports, so the lists and
  // the module cannot drift apart unnoticed.
  void materialListsAtStart_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("names");
    QStringList pycnometers;
    for (const char* name : destimer::PycnometerMaterials) pycnometers << QString::fromUtf8(name);
    QStringList measures;
    for (const char* name : destimer::MeasureMaterials) measures << QString::fromUtf8(name);
    QTest::newRow("pycnometer") << "ComboBox1"
                                << "Edit6" << pycnometers;
    QTest::newRow("measure") << "ComboBox2"
                             << "Edit12" << measures;
  }

  // Checks the material list's shape, its items in order, that it starts on item 0, and that
  // start-up selection leaves the coefficient field alone.
  void materialListsAtStart() {
    QFETCH(QString, list);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, names);
    FormHarness h;
    const auto* box = h.find<QComboBox>(list);
    QVERIFY(!box->isEditable());
    // Both lists share one rectangle since each sits on its own page.
    QCOMPARE(box->geometry(), QRect(296, 52, 105, 21));
    QVERIFY(box->font().bold());
    QStringList shown;
    for (int i = 0; i < box->count(); ++i) shown << box->itemText(i);
    QCOMPARE(shown, names);
    QCOMPARE(box->currentIndex(), 0);
    // Selecting the first item at start-up is not a pick: the field keeps its start text.
    QCOMPARE(h.text(coefficient), QStringLiteral("0"));
  }

  // A value left in the global from before, 11 here, must be reset to 0 by building a window.
  void returnPageStartsAtZero() {
    destimer::ReturnPage = 11;
    FormHarness h;
    QCOMPARE(destimer::ReturnPage, 0);
  }

  // Each chain lists only focusable stops: tabs and pick buttons have NoFocus and result fields
  // lack Tab focus, so e.g. on 1A-1 SpeedButton6 and Edit26 are absent.
  void tabOrder_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("1A-1, pick button and result skipped")
        << 0 << QStringList{"Edit2", "Edit1", "Button1", "Button16"};
    QTest::newRow("1A-4, list first, no Návrat")
        << 3 << QStringList{"ComboBox1", "Edit6", "Edit5", "Button4"};
    QTest::newRow("2-2, screen order")
        << 11 << QStringList{"Edit24", "Edit22", "Edit23", "Edit49", "Button13", "Button15"};
    QTest::newRow("2-3, list and Návrat")
        << 12 << QStringList{"ComboBox2", "Edit12", "Edit13", "Button7", "Button27"};
  }

  // Walks the Tab chain of one page from its first stop and checks it visits each listed widget in
  // order and wraps.
  void tabOrder() {
    QFETCH(int, page);
    QFETCH(QStringList, order);
    FormHarness h;
    h.form.activateWindow();
    // QApplication::focusWidget is only tracked in the active window, so the test waits for
    // activation before moving focus.
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    // The page must be shown first, since hidden widgets cannot take focus.
    h.clickTab(page);
    h.find<QWidget>(order.first())->setFocus(Qt::OtherFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    // One round and the first stop again: Tab stays on the page and wraps.
    for (qsizetype step = 0; step < order.size(); ++step) {
      // Tab goes to whichever widget holds focus now, so each step follows the chain from the
      // previous stop.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      visited << QApplication::focusWidget()->objectName();
    }
    // One Tab per stop gives order.size() + 1 names: e.g. on 1A-1 four Tabs from Edit2 end on
    // Edit2 again.
    QCOMPARE(visited, order + QStringList{order.first()});
  }

  // Edit35 is the one result field in Fields with a start text ("0"); Edit26 covers the usual
  // empty start.
  void resultFieldIgnoresTyping_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty result") << "Edit26"
                                  << "";
    QTest::newRow("start text of 1B-1") << "Edit35"
                                        << "0";
  }

  // Typed digits, Backspace and Delete must change neither the result field nor, by the snapshot,
  // anything else the harness records, and must emit no textChanged.
  void resultFieldIgnoresTyping() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    FormHarness h;
    QLineEdit* result = h.edit(field);
    const QMap<QString, QString> before = h.snapshot();
    QSignalSpy changes(result, &QLineEdit::textChanged);
    QTest::keyClicks(result, QStringLiteral("12"));
    QTest::keyClick(result, Qt::Key_Backspace);
    QTest::keyClick(result, Qt::Key_Delete);
    QCOMPARE(result->text(), text);
    // A zero count also rules out a change made and then undone within the key presses.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(h.snapshot(), before);
  }

  // Forty thousand characters exceed QLineEdit's default limit of 32767, so a field with the
  // default limit would truncate them.
  void inputTakesAnyLength() {
    FormHarness h;
    const QString longText(40000, QLatin1Char('5'));
    h.edit("Edit2")->setText(longText);
    QCOMPARE(h.edit("Edit2")->text().size(), longText.size());
    // Moving to the end without selecting makes the insert append rather than replace a selection.
    h.edit("Edit2")->end(false);
    h.edit("Edit2")->insert(QStringLiteral("5"));
    // Growing to 40001 shows that inserting past the old limit is not capped either, not only
    // setText.
    QCOMPARE(h.edit("Edit2")->text().size(), longText.size() + 1);
  }
};

// Creates the application and runs the private slots in declaration order, each test fed by its
// _data rows; the .moc include is needed because the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestStartup)
#include "startup_test.moc"
