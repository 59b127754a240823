/*
 * Puts a spinner and an end-of-list label in the same grid cell and shows one at a time. The
 * footer starts with the spinner running, and showEndOfPageFooter switches to the text; nothing
 * here switches back.
 */
#include "components/loading_footer.h"

#include "platform/localization.h"

#include <QGridLayout>

LoadingFooter::LoadingFooter(QWidget* parent, const LoadingFooterStyle& st) : BaseView(parent), st_(st) {}

void LoadingFooter::initialization()
{
    BaseView::initialization();
    activityIndicator_ = new platform::ui::ActivityIndicator(this);
    activityIndicator_->setObjectName(QStringLiteral("activityIndicator"));
    // Stopping the spinner is thus enough to clear the cell for the label.
    activityIndicator_->setHidesWhenStopped(true);
    activityIndicator_->startAnimating();
    labelFooter_ = new LKLabel(this, st_.label);
    labelFooter_->setObjectName(QStringLiteral("labelFooter"));
    labelFooter_->setText(platform::Localization::shared().localized(QStringLiteral("Common-FooterPage")));
    labelFooter_->hide();
    // Both fill the footer, one over the other.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(activityIndicator_, 0, 0, Qt::AlignCenter);
    grid->addWidget(labelFooter_, 0, 0);
}

void LoadingFooter::showEndOfPageFooter()
{
    activityIndicator_->stopAnimating();
    labelFooter_->show();
}

// The height comes from the style, whichever of the two is showing.
QSize LoadingFooter::sizeHint() const
{
    return {BaseView::sizeHint().width(), st_.height};
}
