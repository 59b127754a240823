#pragma once

#include <QString>

class LKLabel;
class QVBoxLayout;
class QWidget;
struct LKLabelStyle;

// The right-hand column of a list row: a caption over its figure, both right-aligned and held at the
// top of the row (the figure in the medium face of 14 points, dark grey).
struct FigureColumn {
    QVBoxLayout* layout = nullptr;
    LKLabel* caption = nullptr;
    LKLabel* figure = nullptr;
};

// Makes the column's labels as children of `cell`, named `captionName` and `figureName`.
FigureColumn makeFigureColumn(QWidget* cell, const LKLabelStyle& captionStyle, const QString& captionName,
                              const QString& figureName);
