#include "window/PageControl.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QPushButton>
#include <QStackedWidget>

namespace destimer {
namespace {

// Room around a caption and between buttons, in pixels of the design.
constexpr int CaptionPadding = 8;
constexpr int TabSpacing = 3;
constexpr int GapBelowTabs = 2;

}  // namespace

TPageControl::TPageControl(QWidget* parent)
    : QWidget(parent), tabs_(new QButtonGroup(this)), pages_(new QStackedWidget(this)) {
  tabs_->setExclusive(true);
  connect(tabs_, &QButtonGroup::idClicked, this, [this](int index) { showPage(index); });
}

void TPageControl::addPage(QWidget* page, const QString& caption) {
  const int index = pages_->addWidget(page);
  auto* tab = new QPushButton(caption, this);
  tab->setFlat(true);
  tab->setCheckable(true);
  tab->setAutoDefault(false);
  // The keyboard stays on the page's own fields; Tab never stops on a tab button.
  tab->setFocusPolicy(Qt::NoFocus);
  tabs_->addButton(tab, index);
  tabButtons_.push_back(tab);
  tabWidths_.push_back(tabWidth(QFontMetrics(font()), caption));
  if (index == 0) tab->setChecked(true);
  layOutTabs();
}

void TPageControl::showPage(int index) {
  if (index < 0 || index >= count()) return;
  tabButtons_[static_cast<std::size_t>(index)]->setChecked(true);
  pages_->setCurrentIndex(index);
}

void TPageControl::stepPage(int step) {
  if (count() == 0) return;
  showPage(((currentIndex() + step) % count() + count()) % count());
}

int TPageControl::currentIndex() const { return pages_->currentIndex(); }

int TPageControl::count() const { return pages_->count(); }

QWidget* TPageControl::page(int index) const { return pages_->widget(index); }

QPushButton* TPageControl::tabButton(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return tabButtons_[static_cast<std::size_t>(index)];
}

int TPageControl::pagesTop() const { return pages_->y(); }

void TPageControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layOutTabs();
}

void TPageControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::FontChange) return;
  const QFontMetrics metrics(font());
  for (std::size_t i = 0; i < tabButtons_.size(); ++i)
    tabWidths_[i] = tabWidth(metrics, tabButtons_[i]->text());
  layOutTabs();
}

int TPageControl::tabWidth(const QFontMetrics& metrics, const QString& caption) {
  return metrics.horizontalAdvance(caption) + 2 * CaptionPadding;
}

// Left to right, starting a new row whenever the next button would cross the right edge. The
// captions' widths were measured when the tabs were added or the font changed.
void TPageControl::layOutTabs() {
  const int height = QFontMetrics(font()).height() + CaptionPadding;
  int x = 0;
  int y = 0;
  for (std::size_t i = 0; i < tabButtons_.size(); ++i) {
    QPushButton* tab = tabButtons_[i];
    const int width = tabWidths_[i];
    if (x > 0 && x + width > this->width()) {
      x = 0;
      y += height + TabSpacing;
    }
    tab->setGeometry(x, y, width, height);
    x += width + TabSpacing;
  }
  const int top = tabButtons_.empty() ? 0 : y + height + GapBelowTabs;
  pages_->setGeometry(0, top, width(), this->height() - top);
}

}  // namespace destimer
