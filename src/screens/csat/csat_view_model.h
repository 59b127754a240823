#pragma once

#include "models/user_feedback.h"

#include <QString>

#include <functional>

// The two satisfaction surveys' link to the service and the session: the answer record filled
// from the signed-in user, and its post. The flag of a post's answer is true only when the service
// took the answer.
class CSATViewModel {
public:
    using Posted = std::function<void(bool accepted)>;

    virtual ~CSATViewModel() = default;

    // The feature survey's post ("csatfeedback_feature").
    virtual void postFeature(const UserFeedback& feedback, Posted posted);
    // The general survey's post ("csatgivefeedback").
    virtual void postGeneral(const UserFeedback& feedback, Posted posted);

    // A record filled from the signed-in user and the selected company: the identifiers, names,
    // e-mail and the user's roles joined with ", "; the company's industry too when asked. Left
    // empty (identifiers 0, texts absent) without a signed-in user.
    static UserFeedback answerFromUser(bool withIndustry);

    // The wire value of a feature (CSATType) for "csat_type", null for any other number.
    static QString csatTypeValue(qint64 type);
};
