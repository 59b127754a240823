#pragma once

#include "components/default_header.h"

// The letter header of the contact list picker's groups: the group's letter, 40 points high.
class HeaderSelectedView : public DefaultHeader {
    Q_OBJECT
public:
    static constexpr int kHeight = 40;

    explicit HeaderSelectedView(QWidget* parent = nullptr) : DefaultHeader(parent) {}

    LKLabel* titleLabel() const { return label(); }
};
