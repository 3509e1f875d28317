// Pick buttons, the pop-up menu, "Návrat" and the material lists, driven through the real widgets:
// each button and list reaches its rule, and the widgets show what the rule changed. The rules'
// full tables run on the model (tests/form/navigation_test.cpp).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include "calc/vypocty.h"
#include "form_harness.h"

namespace {

// A sentinel for the "shows" column meaning the button opens the pop-up menu instead of showing a
// page. Page indexes run from 0 to 13, so -1 can never match a real page.
constexpr int Popup = -1;
// Any non-empty text would serve here. A clear turns it into "", and the snapshot comparisons
// catch that change.
const QString Filled = QStringLiteral("1.00");

// Results of every page stand filled, as after earlier calculations, so that a clear shows.
void FillResults(FormHarness& h) {
  // findChildren walks the whole form, so fields on pages other than the current one are filled
  // too.
  for (QLineEdit* field : h.form.findChildren<QLineEdit*>()) {
    // Only read-only fields count as results here, so the input fields keep their start texts.
    if (field->isReadOnly()) field->setText(Filled);
  }
}

// The pop-up menu as the tests see it: where it was asked to open, and which item to choose.
struct PopupRecorder {
  // Holds one entry per call of the hook, so its size tells how often the menu was asked to open.
  std::vector<QPoint> openedAt;
  QAction* choose = nullptr;  // nullptr: the user dismisses the menu

  // Replaces the form's menu hook, so the real menu never appears. The lambda captures this, so
  // the recorder must stay alive while the form can still open the menu.
  void install(destimer::TForm1& form) {
    form.openPopupMenu = [this](QMenu&, const QPoint& at) {
      openedAt.push_back(at);
      // trigger() runs the item's slot before the hook returns, so the chosen page is already
      // shown when the click that opened the menu finishes.
      if (choose) choose->trigger();
    };
  }
};

// The window's focus chain, by the components' names.
QStringList FocusOrder(QWidget& window) {
  // Starts after the window and follows the chain until it wraps back to the window. Unnamed
  // widgets still add an empty entry, so their positions count in the comparison.
  QStringList order;
  for (QWidget* widget = window.nextInFocusChain(); widget != &window;
       widget = widget->nextInFocusChain())
    order << widget->objectName();
  return order;
}

}  // namespace

// A Qt Test class: each slot ending in _data fills rows that the slot of the same name fetches
// with QFETCH and runs once per row.
class TestNavigation : public QObject {
  Q_OBJECT

 private slots:
  // Columns: the tab clicked first, the ReturnPage expected after the click, the page expected in
  // front (or Popup), and the menu's vertical offset from the frame's top-left corner.
  void pickButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("returnPage");
    QTest::addColumn<int>("shows");
    QTest::addColumn<int>("popupDrop");  // pick button top + 84
    // popupDrop is read only for Popup rows, so 0 here is a placeholder. SpeedButton6 clicked on
    // page 0 shows page 2.
    QTest::newRow("SpeedButton6, 1A-1 mass fraction") << "SpeedButton6" << 0 << 0 << 2 << 0;
    // From the existing note, 136 - 84 puts this button's top at 52. The menu is therefore
    // expected at the frame's top-left plus (405, 136).
    QTest::newRow("SpeedButton7, 1A-3 volume concentration")
        << "SpeedButton7" << 2 << 2 << Popup << 136;
    QTest::newRow("SpeedButton8, 1A-5 density") << "SpeedButton8" << 4 << 4 << 0 << 0;
    QTest::newRow("SpeedButton4, 1A-5 air density") << "SpeedButton4" << 4 << 4 << 5 << 0;
    QTest::newRow("SpeedButton1, 1A-7 air density") << "SpeedButton1" << 6 << 6 << 5 << 0;
    QTest::newRow("SpeedButton9, 2-1 volume concentration")
        << "SpeedButton9" << 10 << 10 << Popup << 161;
    QTest::newRow("SpeedButton10, 2-2 volume concentration")
        << "SpeedButton10" << 11 << 11 << Popup << 161;
    QTest::newRow("SpeedButton5, 2-2 factor Fb, equal temperatures")
        << "SpeedButton5" << 11 << 11 << 12 << 0;
    QTest::newRow("SpeedButton2, 2-4 factor Fb") << "SpeedButton2" << 13 << 13 << 12 << 0;
    QTest::newRow("SpeedButton3, 2-4 coefficient kv") << "SpeedButton3" << 13 << 13 << 11 << 0;
  }

  // Each pick button remembers its own page and shows another, or opens the pop-up menu at its
  // place; it moves no text (SpeedButton5 copies a text equal to the one there) and calculates
  // nothing. Dismissing the menu shows nothing new.
  void pickButtons() {
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(int, returnPage);
    QFETCH(int, shows);
    QFETCH(int, popupDrop);
    FormHarness h;
    PopupRecorder popup;
    popup.install(h.form);
    // Moves the form away from the origin, so the position check proves the menu follows the
    // window and not the screen.
    h.form.move(37, 21);
    FillResults(h);
    // Seeds a value no row expects. Start-up leaves ReturnPage at 0, which equals the SpeedButton6
    // row's expected 0, so a seed of 0 would pass even if the button wrote nothing.
    destimer::ReturnPage = 99;
    h.clickTab(page);
    // The snapshot maps component names plus "page" and "ReturnPage" to texts. Comparing against
    // before with only the expected keys changed makes any other text change fail.
    const QMap<QString, QString> before = h.snapshot();
    h.click(button);

    QMap<QString, QString> expected = before;
    expected["ReturnPage"] = QString::number(returnPage);
    if (shows == Popup) {
      QCOMPARE(popup.openedAt.size(), 1u);
      // The expected point is the frame's top-left plus (405, popupDrop). For SpeedButton9 that
      // gives +161 against SpeedButton7's +136.
      QCOMPARE(popup.openedAt[0], h.form.frameGeometry().topLeft() + QPoint(405, popupDrop));
    } else {
      QVERIFY(popup.openedAt.empty());
      expected["page"] = QString::number(shows);
    }
    QCOMPARE(h.snapshot(), expected);
    // Checks that the tab bar followed the page change: the current page's tab button must be the
    // checked one.
    QVERIFY(h.form.PageControl1->tabButton(h.form.PageControl1->currentIndex())->isChecked());
  }

  void speedButton5CopiesTheTextAsItIs_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("decimal comma") << QStringLiteral("18,5");
    QTest::newRow("letters outside ASCII") << QStringLiteral("18,5 °C é");
    QTest::newRow("character beyond 16 bits") << QStringLiteral("1\U0001F600");
    // QString keeps an unpaired surrogate as a plain UTF-16 unit. Any round trip through UTF-8 or
    // Latin-1 would change it and fail this row.
    QTest::newRow("lone half of a surrogate pair") << QString(QChar(0xd800)) + u'7';
    // QString equality treats null and empty as equal, so this row passes whether Edit13 hands
    // back a null string or an empty one.
    QTest::newRow("empty") << QString();
  }

  // The temperature of page 2-2 goes to page 2-3 unchanged, whatever a paste put there.
  void speedButton5CopiesTheTextAsItIs() {
    QFETCH(QString, text);
    FormHarness h;
    // Page 11 is 2-2, where Edit23 sits. SpeedButton5 copies that text into Edit13 and shows page
    // 12 (2-3).
    h.clickTab(11);
    h.edit("Edit23")->setText(text);
    h.click("SpeedButton5");
    QCOMPARE(h.edit("Edit13")->text(), text);
    QCOMPARE(h.form.PageControl1->currentIndex(), 12);
  }

  void popupItems_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("shows");
    QTest::newRow("1A-3 from a mass fraction") << "SpeedButton7" << 2 << "zhmotnostnhozlomku1" << 1;
    QTest::newRow("2-1 from a hydrometer reading")
        << "SpeedButton9" << 10 << "zdajahustomera1" << 8;
    QTest::newRow("2-2 from an alcoholmeter reading")
        << "SpeedButton10" << 11 << "zdajaliehomera1" << 9;
  }

  void popupItems() {
    QFETCH(QString, button);
    QFETCH(int, page);
    QFETCH(QString, item);
    QFETCH(int, shows);
    FormHarness h;
    PopupRecorder popup;
    popup.install(h.form);
    // Looked up by objectName before the click, because the hook triggers the action during the
    // click itself.
    popup.choose = h.find<QAction>(item);
    h.clickTab(page);
    const QMap<QString, QString> before = h.snapshot();
    h.click(button);

    QMap<QString, QString> expected = before;
    // ReturnPage takes the page the button sits on, so "Návrat" on the shown page leads back to
    // it.
    expected["ReturnPage"] = QString::number(page);
    expected["page"] = QString::number(shows);
    QCOMPARE(h.snapshot(), expected);
  }

  // popupItems picks items by these object names, and the order here is the order the menu lists
  // them.
  void popupMenuItems() {
    FormHarness h;
    QStringList captions;
    QStringList names;
    for (const QAction* action : h.form.PopupMenu1->actions()) {
      captions << action->text();
      names << action->objectName();
    }
    QCOMPARE(captions,
             (QStringList{"z hmotnostného zlomku", "z údaja hustomera", "z údaja liehomera"}));
    QCOMPARE(names, (QStringList{"zhmotnostnhozlomku1", "zdajahustomera1", "zdajaliehomera1"}));
  }

  // The real menu, opened without blocking: it appears at the formula's point, and Escape closes
  // it with the same page in front while ReturnPage already holds the new value.
  void realPopupDismissedWithEscape() {
    FormHarness h;
    h.form.move(37, 21);
    // No recorder is installed here, so the form's own menu hook runs and the real PopupMenu1
    // appears.
    h.clickTab(10);
    h.click("SpeedButton9");
    QVERIFY(h.form.PopupMenu1->isVisible());
    QCOMPARE(h.form.PopupMenu1->pos(), h.form.frameGeometry().topLeft() + QPoint(405, 161));
    // ReturnPage is written before the menu shows, so dismissing the menu does not undo it.
    QCOMPARE(destimer::ReturnPage, 10);
    // Escape goes to the menu widget itself, since the open menu holds the keyboard.
    QTest::keyClick(h.form.PopupMenu1, Qt::Key_Escape);
    QVERIFY(!h.form.PopupMenu1->isVisible());
    QCOMPARE(h.form.PageControl1->currentIndex(), 10);
    QCOMPARE(destimer::ReturnPage, 10);
  }

  void backRightAfterStartUp_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("page");
    // Each row clicks a "Návrat" button on its own page without any pick beforehand.
    QTest::newRow("Button16 on 1A-1") << "Button16" << 0;
    QTest::newRow("Button17 on 1A-2") << "Button17" << 1;
    QTest::newRow("Button18 on 1A-3") << "Button18" << 2;
    QTest::newRow("Button21 on 1A-6") << "Button21" << 5;
    QTest::newRow("Button24 on 1B-1") << "Button24" << 8;
    QTest::newRow("Button25 on 1B-2") << "Button25" << 9;
    QTest::newRow("Button15 on 2-2") << "Button15" << 11;
    QTest::newRow("Button27 on 2-3") << "Button27" << 12;
  }

  // ReturnPage is 0 from start-up: every "Návrat" shows page 1A-1, and the one on page 1A-3
  // hands its empty result to Edit2 although the user never came from there.
  void backRightAfterStartUp() {
    QFETCH(QString, button);
    QFETCH(int, page);
    FormHarness h;
    h.clickTab(page);
    const QMap<QString, QString> before = h.snapshot();
    h.click(button);

    QMap<QString, QString> expected = before;
    expected["page"] = "0";
    if (button == "Button18") expected["Edit2"] = "";
    QCOMPARE(h.snapshot(), expected);
  }

  // The whole way from page 2-1 to 1B-1 and back, with a calculation there.
  void volumeConcentrationFromHydrometer() {
    FormHarness h;
    PopupRecorder popup;
    popup.install(h.form);
    popup.choose = h.find<QAction>("zdajahustomera1");
    // Page 10 is 2-1. Button12 with only Edit47 filled gives "0.00000" in Edit37, a result that
    // must later be cleared.
    h.clickTab(10);
    h.type("Edit47", "100");
    h.click("Button12");
    QCOMPARE(h.edit("Edit37")->text(), QStringLiteral("0.00000"));
    // The recorder chooses the hydrometer item, so page 8 (1B-1) comes to the front.
    h.click("SpeedButton9");
    QCOMPARE(h.form.PageControl1->currentIndex(), 8);
    h.type("Edit10", "990");
    h.type("Edit11", "20");
    h.click("Button6");
    // From 990 and 20 in Edit10 and Edit11, Button6 writes 5.79 to Edit35.
    QCOMPARE(h.edit("Edit35")->text(), QStringLiteral("5.79"));
    // Button24 returns to page 10 and writes 5.79 into Edit21. Because that input changed, the
    // results Edit37 and Edit48 are emptied.
    h.click("Button24");

    QCOMPARE(h.form.PageControl1->currentIndex(), 10);
    QCOMPARE(h.edit("Edit21")->text(), QStringLiteral("5.79"));
    QVERIFY(h.edit("Edit37")->text().isEmpty());
    QVERIFY(h.edit("Edit48")->text().isEmpty());
    // No message box appeared anywhere along the way.
    QCOMPARE(h.messages.size(), 0u);
  }

  void pickButtonToolTips_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("toolTip");
    // SpeedButton7, 9 and 10 share this text because they open the same pop-up menu.
    const QString volumeConcentrationWays = QStringLiteral(
        "Ponuka spôsobov, ako zistiť objemovú koncentráciu: z hmotnostného zlomku (strana 1A-2), "
        "z údaja hustomera (strana 1B-1) alebo z údaja liehomera (strana 1B-2)");
    // Shared by SpeedButton4 and SpeedButton1, which both lead to page 1A-6.
    const QString fromAirData = QStringLiteral(
        "Vypočítať z atmosférického tlaku, teploty a vlhkosti vzduchu (strana 1A-6)");
    QTest::newRow("SpeedButton6, 1A-1 mass fraction")
        << "SpeedButton6"
        << "Vypočítať z objemovej koncentrácie (strana 1A-3)";
    QTest::newRow("SpeedButton7, 1A-3 volume concentration")
        << "SpeedButton7" << volumeConcentrationWays;
    QTest::newRow("SpeedButton8, 1A-5 density")
        << "SpeedButton8"
        << "Vypočítať hustotu liehu z hmotnostného zlomku a teploty (strana 1A-1)";
    QTest::newRow("SpeedButton4, 1A-5 air density") << "SpeedButton4" << fromAirData;
    QTest::newRow("SpeedButton1, 1A-7 air density") << "SpeedButton1" << fromAirData;
    QTest::newRow("SpeedButton9, 2-1 volume concentration")
        << "SpeedButton9" << volumeConcentrationWays;
    QTest::newRow("SpeedButton10, 2-2 volume concentration")
        << "SpeedButton10" << volumeConcentrationWays;
    QTest::newRow("SpeedButton5, 2-2 factor Fb")
        << "SpeedButton5"
        << "Vypočítať z materiálu meradla a teploty liehu (strana 2-3)";
    QTest::newRow("SpeedButton2, 2-4 factor Fb")
        << "SpeedButton2"
        << "Vypočítať z materiálu meradla a teploty merania (strana 2-3)";
    QTest::newRow("SpeedButton3, 2-4 coefficient kv")
        << "SpeedButton3"
        << "Vypočítať z objemovej koncentrácie a teploty liehu (strana 2-2)";
  }

  // Each pick button says in its tooltip which page or which choice it opens.
  void pickButtonToolTips() {
    QFETCH(QString, button);
    QFETCH(QString, toolTip);
    FormHarness h;
    // The pick buttons are QToolButtons, so find fails for any button of another type.
    QCOMPARE(h.find<QToolButton>(button)->toolTip(), toolTip);
  }

  void pageKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("focus");  // the component that has the keyboard
    QTest::addColumn<int>("to");
    // Kept as int because the column type is int; the row fetch converts it back into
    // KeyboardModifiers.
    const int ctrl = Qt::ControlModifier;
    // Shift+Tab arrives as Backtab.
    const int ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    QTest::newRow("Ctrl+Tab, 1A-1 to 1A-2, in a field")
        << int(Qt::Key_Tab) << ctrl << 0 << "Edit2" << 1;
    // Fourteen pages, indexes 0 to 13, so Ctrl+Tab on 13 wraps around to 0.
    QTest::newRow("Ctrl+Tab wraps, 2-4 to 1A-1") << int(Qt::Key_Tab) << ctrl << 13 << "Edit40" << 0;
    QTest::newRow("Ctrl+Tab, 1A-4 to 1A-5, in a material list")
        << int(Qt::Key_Tab) << ctrl << 3 << "ComboBox1" << 4;
    QTest::newRow("Ctrl+Shift+Tab, 1A-2 to 1A-1, on a button")
        << int(Qt::Key_Backtab) << ctrlShift << 1 << "Button2" << 0;
    QTest::newRow("Ctrl+Shift+Tab wraps, 1A-1 to 2-4")
        << int(Qt::Key_Backtab) << ctrlShift << 0 << "Edit1" << 13;
    QTest::newRow("Ctrl+PgDn, 1A-7 to 1A-8, in a result field")
        << int(Qt::Key_PageDown) << ctrl << 6 << "Edit51" << 7;
    QTest::newRow("Ctrl+PgDn wraps, 2-4 to 1A-1")
        << int(Qt::Key_PageDown) << ctrl << 13 << "Edit43" << 0;
    QTest::newRow("Ctrl+PgUp, 2-3 to 2-2, in a material list")
        << int(Qt::Key_PageUp) << ctrl << 12 << "ComboBox2" << 11;
    QTest::newRow("Ctrl+PgUp wraps, 1A-1 to 2-4")
        << int(Qt::Key_PageUp) << ctrl << 0 << "Edit2" << 13;
  }

  // The paging keys of tabbed programs change the page wherever the keyboard is, and nothing
  // else: no text, no selection, no ReturnPage, no focus order.
  void pageKeys() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, from);
    QFETCH(QString, focus);
    QFETCH(int, to);
    FormHarness h;
    // Key events reach the focus widget and its shortcuts only in an active window, hence the
    // wait.
    h.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.form));
    h.clickTab(from);
    // Seeded with a value other than 0, so a reset of ReturnPage would show in the snapshot.
    destimer::ReturnPage = 5;
    QWidget* focused = h.find<QWidget>(focus);
    focused->setFocus();
    // Confirms focus really landed before the key is sent. Otherwise the key could go elsewhere
    // and the test would prove nothing.
    QCOMPARE(QApplication::focusWidget(), focused);
    QMap<QString, QString> before = h.snapshot();
    // Captured before the key, so a page switch that reordered the focus chain would be caught.
    const QStringList focusOrder = FocusOrder(h.form);

    // Sent to the focused widget, not the form, so line edits and combo boxes get the key first.
    // The row passes only if the page still changes.
    QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(h.form.PageControl1->currentIndex(), to);
    QVERIFY(h.form.PageControl1->tabButton(to)->isChecked());
    before[QStringLiteral("page")] = QString::number(to);
    QCOMPARE(h.snapshot(), before);
    QCOMPARE(FocusOrder(h.form), focusOrder);
  }

  void tabsLeaveReturnPage() {
    FormHarness h;
    h.clickTab(13);
    // SpeedButton3 on 2-4 (page 13) shows 2-2 (page 11) and stores 13 in ReturnPage.
    h.click("SpeedButton3");
    QCOMPARE(h.form.PageControl1->currentIndex(), 11);
    // Moving between pages by their tabs must leave ReturnPage alone.
    h.clickTab(3);
    h.clickTab(11);
    QCOMPARE(destimer::ReturnPage, 13);
    h.type("Edit24", "100");
    h.type("Edit22", "40");
    h.click("Button13");
    // Button15 returns to page 13 and hands the 2-2 result in Edit38 over to Edit43.
    h.click("Button15");
    QCOMPARE(h.form.PageControl1->currentIndex(), 13);
    QCOMPARE(h.edit("Edit43")->text(), h.edit("Edit38")->text());
    // Rules out a pass where both fields are empty.
    QVERIFY(!h.edit("Edit43")->text().isEmpty());
  }

  void pickMaterial_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("result");
    using destimer::MeasureCoefficients;
    using destimer::PycnometerCoefficients;
    QTest::newRow("second pycnometer material")
        << "ComboBox1" << QList<int>{Qt::Key_Down} << 1 << "Edit6"
        << QString::fromLatin1(PycnometerCoefficients[1]) << "Edit29";
    // Key_End moves to index 6, the last pycnometer row, in one key press.
    QTest::newRow("last pycnometer material")
        << "ComboBox1" << QList<int>{Qt::Key_End} << 6 << "Edit6"
        << QString::fromLatin1(PycnometerCoefficients[6]) << "Edit29";
    QTest::newRow("third measure material")
        << "ComboBox2" << QList<int>{Qt::Key_Down, Qt::Key_Down} << 2 << "Edit12"
        << QString::fromLatin1(MeasureCoefficients[2]) << "Edit39";
    // Every key press is a separate pick that writes again. After Down then Up, the text of
    // material 0 is what remains.
    QTest::newRow("measure material and back to the first")
        << "ComboBox2" << QList<int>{Qt::Key_Down, Qt::Key_Up} << 0 << "Edit12"
        << QString::fromLatin1(MeasureCoefficients[0]) << "Edit39";
  }

  // The user's pick writes the paired coefficient text, empties the result and keeps the pick.
  void pickMaterial() {
    QFETCH(QString, list);
    QFETCH(QList<int>, keys);
    QFETCH(int, index);
    QFETCH(QString, field);
    QFETCH(QString, coefficient);
    QFETCH(QString, result);
    FormHarness h;
    auto* box = h.find<QComboBox>(list);
    // ComboBox1 lies on page 3 and ComboBox2 on page 12, so the list's own page is shown first.
    h.clickTab(h.form.PageControl1->page(3)->isAncestorOf(box) ? 3 : 12);
    FillResults(h);
    const QMap<QString, QString> before = h.snapshot();
    // An arrow or End key on the closed list changes the item the way a user does, which the form
    // handles as a pick.
    for (const int key : keys) QTest::keyClick(box, static_cast<Qt::Key>(key));

    QMap<QString, QString> expected = before;
    // The snapshot records a list by its selected index as text.
    expected[list] = QString::number(index);
    expected[field] = coefficient;
    expected[result] = QString();
    QCOMPARE(h.snapshot(), expected);
  }

  // Picking the item already selected writes an equal text, and still empties the result.
  void repickEmptiesResult() {
    FormHarness h;
    h.edit("Edit29")->setText(Filled);
    // Emits the user's pick signal directly for the item already current. currentIndex does not
    // change, so only activated fires.
    emit h.find<QComboBox>("ComboBox1")->activated(0);
    QCOMPARE(h.edit("Edit6")->text(), QString::fromLatin1(destimer::PycnometerCoefficients[0]));
    // Refilled, so the second pick must clear the result again and does not merely find it already
    // empty.
    h.edit("Edit29")->setText(Filled);
    emit h.find<QComboBox>("ComboBox1")->activated(0);
    QVERIFY(h.edit("Edit29")->text().isEmpty());
    QCOMPARE(h.find<QComboBox>("ComboBox1")->currentIndex(), 0);
  }

  void selectionByProgramWritesNothing() {
    FormHarness h;
    // setCurrentIndex emits no activated signal, so the coefficient fields keep their start text
    // "0".
    h.find<QComboBox>("ComboBox1")->setCurrentIndex(3);
    h.find<QComboBox>("ComboBox2")->setCurrentIndex(2);
    QCOMPARE(h.edit("Edit6")->text(), QStringLiteral("0"));
    QCOMPARE(h.edit("Edit12")->text(), QStringLiteral("0"));
  }

  void coefficientSelectsMaterial_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("index");
    const QString third = QString::fromLatin1(destimer::PycnometerCoefficients[2]);
    QString thirdWithComma = third;
    // The typed text uses a comma, yet still selects index 2. The point and comma forms of the
    // coefficient therefore select the same material.
    thirdWithComma.replace('.', ',');
    QTest::newRow("third pycnometer material, decimal comma") << "ComboBox1"
                                                              << "Edit6"
                                                              << "Edit29" << thirdWithComma << 2;
    // The same value with an extra trailing zero selects index 0, so matching is done on the text
    // and not on the number.
    QTest::newRow("same number with a trailing zero is no material")
        << "ComboBox1"
        << "Edit6"
        << "Edit29" << third + "0" << 0;
    // Index 3 is the last measure material.
    const QString last = QString::fromLatin1(destimer::MeasureCoefficients[3]);
    QString lastWithComma = last;
    lastWithComma.replace('.', ',');
    QTest::newRow("last measure material, decimal comma") << "ComboBox2"
                                                          << "Edit12"
                                                          << "Edit39" << lastWithComma << 3;
  }

  // An edited coefficient selects the material whose text it is, else the first; the selection
  // is the program's, so the typed text stays as typed.
  void coefficientSelectsMaterial() {
    QFETCH(QString, list);
    QFETCH(QString, field);
    QFETCH(QString, result);
    QFETCH(QString, typed);
    QFETCH(int, index);
    FormHarness h;
    auto* box = h.find<QComboBox>(list);
    h.clickTab(list == "ComboBox1" ? 3 : 12);
    // Starts the list at index 1, so rows expecting 0 prove the box moved back to the first
    // material rather than staying where it was.
    QTest::keyClick(box, Qt::Key_Down);  // a material other than the first, picked by the user
    QCOMPARE(box->currentIndex(), 1);
    h.edit(result)->setText(Filled);
    h.type(field, typed);

    QCOMPARE(box->currentIndex(), index);
    // Selecting the material does not rewrite the field, so a comma the user typed stays as typed.
    QCOMPARE(h.text(field), typed);
    QVERIFY(h.text(result).isEmpty());
  }
};

// Creates the QApplication and runs every test slot, each with its data rows.
QTEST_MAIN(TestNavigation)
#include "navigation_test.moc"
