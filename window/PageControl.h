// A page control whose tabs are flat push buttons that wrap into as many rows as the width needs
// (QTabBar scrolls instead of wrapping), over a stack of pages.
#pragma once

#include <QWidget>
#include <vector>

class QButtonGroup;
class QFontMetrics;
class QPushButton;
class QStackedWidget;

namespace destimer {

class TPageControl : public QWidget {
  Q_OBJECT

 public:
  explicit TPageControl(QWidget* parent = nullptr);

  // Appends a page with its tab; the control takes `page` over as its child.
  void addPage(QWidget* page, const QString& caption);

  // Brings page `index` to the front with its tab checked, as a click on the tab does. An index
  // outside the pages changes nothing.
  void showPage(int index);

  // Brings the page `step` places after the front one to the front (before it for a negative
  // step), wrapping round at either end.
  void stepPage(int step);

  int currentIndex() const;
  int count() const;
  QWidget* page(int index) const;
  QPushButton* tabButton(int index) const;

  // The top of the page area, below the last row of tabs.
  int pagesTop() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void layOutTabs();
  static int tabWidth(const QFontMetrics& metrics, const QString& caption);

  QButtonGroup* tabs_;
  QStackedWidget* pages_;
  std::vector<QPushButton*> tabButtons_;
  std::vector<int> tabWidths_;  // of each tab's button, from its caption in the current font
};

}  // namespace destimer
