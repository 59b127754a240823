#pragma once

// The detail screens' shadows are the dark text colour 212121 at a colour alpha of their own, cast
// at opacity 0.3 with a blur of 10 (a radius of 5), unclipped.
#include "platform/ui/layer.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QSizeF>

namespace testsupport {

inline void expectDetailShadow(const platform::ui::Layer* layer, qreal colourAlpha, QSizeF offset)
{
    ASSERT_TRUE(layer && layer->shadowColor());
    EXPECT_EQ(layer->shadowColor()->rgb(), QColor(0x21, 0x21, 0x21).rgb());
    EXPECT_NEAR(layer->shadowColor()->alphaF(), colourAlpha, 0.01);
    EXPECT_FLOAT_EQ(layer->shadowOpacity(), 0.3f);
    EXPECT_EQ(layer->shadowOffset(), offset);
    EXPECT_DOUBLE_EQ(layer->shadowRadius(), 5.0);
    EXPECT_FALSE(layer->masksToBounds());
}

}  // namespace testsupport
