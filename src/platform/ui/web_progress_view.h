#pragma once

#include <QColor>
#include <QWidget>

namespace platform::ui {

// A thin bar along the bottom of a navigation bar that shows how far a page has loaded: told a
// fraction (0 to 1), it grows to it, animated or at once. Once full it fades away; a new load
// (a smaller fraction) shows it again.
class WebProgressView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kGrowMs = 270;      // the bar growing to a new fraction
    static constexpr int kFadeDelayMs = 100; // a full bar stays this long
    static constexpr int kFadeMs = 270;      // then fades away over this

    explicit WebProgressView(QWidget* parent = nullptr, const QColor& barColor = QColor(0x57, 0xC1, 0xE8));

    float progress() const { return progress_; }
    // The fraction the bar shows now (it trails `progress()` while it grows).
    double shownFraction() const { return shown_; }
    void setProgress(float progress, bool animated);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor barColor_;
    float progress_ = 0.0f;
    double shown_ = 0.0;
    int generation_ = 0;
};

}  // namespace platform::ui
