// A started main window whose modal boxes are recorded instead of shown, with the few user actions
// the window tests repeat: clicking a tab or a button and typing into a field.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "calc/catalogue.h"
#include "window/Unit1.h"

struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
};

// The component of `window` with the design name `name`; the test ends at once if there is none.
template <class Component = QLineEdit>
Component* Find(const QObject& window, const QString& name) {
  auto* component = window.findChild<Component*>(name);
  if (!component) qFatal("the window has no component named %s", qPrintable(name));
  return component;
}

class FormHarness {
 public:
  // The window as the program opens it, with the pages' default set, or with `set`.
  FormHarness() : FormHarness(destimer::DefaultCoefficients(destimer::Family::page)) {}
  explicit FormHarness(const destimer::DensityCoefficients& set) : form(set) {
    form.showMessage = [this](const QString& title, const QString& text, QMessageBox::Icon icon) {
      messages.push_back({title, text, icon});
    };
    form.show();
  }

  template <class Component = QLineEdit>
  Component* find(const QString& name) const {
    return Find<Component>(form, name);
  }

  QLineEdit* edit(const QString& name) const { return find<QLineEdit>(name); }
  QString text(const QString& name) const { return edit(name)->text(); }

  void clickTab(int page) { QTest::mouseClick(form.PageControl1->tabButton(page), Qt::LeftButton); }
  void click(const QString& buttonName) { click(find<QAbstractButton>(buttonName)); }
  void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

  // Replaces a field's whole text by typing over it, as a user would.
  void type(const QString& field, const QString& text) {
    QLineEdit* target = edit(field);
    target->selectAll();
    if (text.isEmpty()) QTest::keyClick(target, Qt::Key_Backspace);
    typeKeys(target, text);
  }

  // Types printable characters at the cursor, one key each. A character beyond the 16-bit range
  // (an emoji, say) is one key too, not two halves.
  static void typeKeys(QLineEdit* target, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
      if (c < 0x80)
        QTest::keyClick(target, static_cast<char>(c));
      else  // a key of a Slovak keyboard, say, that has no ASCII character
        QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString::fromUcs4(&c, 1),
                            Qt::NoModifier);
    }
  }

  // Every field's text and every list's selected item, to show that nothing else changed.
  QMap<QString, QString> snapshot() const {
    QMap<QString, QString> state;
    for (const QLineEdit* field : form.findChildren<QLineEdit*>()) {
      if (!field->objectName().isEmpty())  // the lists' own line edits have no name
        state.insert(field->objectName(), field->text());
    }
    for (const QComboBox* list : form.findChildren<QComboBox*>())
      state.insert(list->objectName(), QString::number(list->currentIndex()));
    state.insert(QStringLiteral("ReturnPage"), QString::number(destimer::ReturnPage));
    state.insert(QStringLiteral("page"), QString::number(form.PageControl1->currentIndex()));
    return state;
  }

  destimer::TForm1 form;
  std::vector<ShownMessage> messages;
};
