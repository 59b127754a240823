#pragma once

#include <QString>

class BaseScreenView;
class QHBoxLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The ground of the report screens that draw their own top bar in place of the navigation bar:
// a screen view filling the screen, its column, and on top the bar, as tall as the top inset plus
// 44 points (and `extraBarHeight`), whose row of buttons and title sits under the inset.
struct ReportScreenGround {
    static constexpr int kBarHeight = 44;

    BaseScreenView* view = nullptr;
    QVBoxLayout* column = nullptr;
    QWidget* topBar = nullptr;
    QHBoxLayout* bar = nullptr;
    int topPadding = 0;

    static ReportScreenGround build(QWidget* screen, const QString& viewName, int extraBarHeight = 0);
    // An icon button of the bar, the image tinted white.
    static QPushButton* barButton(QWidget* parent, const QString& name, const QString& image);
};
