/*
 * Keeps the preferences behind guided tours, push settings and satisfaction surveys. Each user's
 * survey state is one dictionary of texts, in which a feature has a count, a save flag and a date
 * under its own prefix. Counting a use or saving an answer reads the whole dictionary, changes one
 * feature's entries and writes it all back. A survey is due when its count has reached the
 * feature's threshold and its save flag is "0". Main inputs besides the preferences are the stored
 * user, the remote switch and the clock.
 */
#include "session/user_default_util.h"

#include "platform/calendar.h"
#include "platform/clock.h"
#include "platform/remote_config.h"
#include "platform/user_defaults.h"
#include "session/user.h"
#include "utils/constants_sign_on.h"
#include "utils/preference_keys.h"
#include "utils/service_codes.h"

#include <QTimeZone>

namespace {

struct Feature {
    QString prefix;
    qint64 threshold;
    // Points at a preference key constant and does not copy it, so the constant must live as long
    // as the table.
    const QString* tourKey;
};

// The survey prefix, threshold and tour flag of a feature; nothing for another number.
const Feature* feature(qint64 csatType)
{
    // The rows must follow the order of the CSATType numbers, because the type minus one is the
    // index: type 3 reads `features[2]`, "customer_report".
    static const Feature features[] = {
            {QStringLiteral("sales_quote"), kCountCSAT_5, &kCheckSalesQuoteTour},
            {QStringLiteral("sales_approval"), kCountCSAT_3, &kCheckSalesApprovalTour},
            {QStringLiteral("customer_report"), kCountCSAT_3, &kCheckCustomerReportTour},
            {QStringLiteral("expense_tour"), kCountCSAT_5, &kCheckExpensesTour},
    };
    // This range check is what keeps the index below inside the table; a new type needs both a new
    // row and a new upper bound.
    if (csatType < CSATTypeSalesQuote || csatType > CSATTypeExpenses)
        return nullptr;
    return &features[csatType - 1];
}

// The integer a text starts with ("12abc" is 12); 0 when it starts with none.
qint64 leadingInteger(const QString& text)
{
    const QString trimmed = text.trimmed();
    qsizetype end = 0;
    if (end < trimmed.size() && (trimmed[end] == '-' || trimmed[end] == '+'))
        ++end;
    const qsizetype digits = end;
    // At most 18 digits are taken, so the number fits a qint64 and the conversion cannot overflow.
    // "-7x" gives -7, and a sign alone gives 0.
    while (end < trimmed.size() && trimmed[end].isDigit() && end - digits < 18)
        ++end;
    return end > digits ? trimmed.left(end).toLongLong() : 0;
}

QString surveyKey()
{
    // With nobody signed in, the key is built for ID 0, so reads and writes do not touch the
    // dictionary of a user with another ID.
    const std::shared_ptr<User> user = User::defaultUser();
    return PreferenceKeys::csatKeyForUser(user ? user->ID : 0);
}

// The signed-in user's survey dictionary; empty when there is none or it is not a dictionary.
QVariantMap readSurvey()
{
    const QVariant stored = platform::UserDefaults::standard().objectForKey(surveyKey());
    // A value of another type reads as an empty dictionary, and the next `writeSurvey` replaces
    // it.
    return stored.typeId() == QMetaType::QVariantMap ? stored.toMap() : QVariantMap();
}

void writeSurvey(const QVariantMap& survey)
{
    auto& defaults = platform::UserDefaults::standard();
    defaults.setObject(survey, surveyKey());
    defaults.synchronize();
}

bool isDue(const QVariantMap& survey, qint64 csatType)
{
    // The result is used without a null test, so callers must pass a type from 1 to 4.
    const Feature* f = feature(csatType);
    const QString countKey = f->prefix + QStringLiteral("_count");
    const QString saveKey = f->prefix + QStringLiteral("_save");
    // Both entries must exist: a feature that was never counted has neither and is not due.
    if (!survey.contains(countKey) || !survey.contains(saveKey))
        return false;
    // With a threshold of 3, count "3" and save "0" is due; count "2", or save "1" after an
    // answer, is not.
    return survey.value(saveKey).toString() == QLatin1String("0")
           && leadingInteger(survey.value(countKey).toString()) >= f->threshold;
}

}  // namespace

void UserDefaultUtil::removeUserDefault()
{
    auto& defaults = platform::UserDefaults::standard();
    for (const QString& key : PreferenceKeys::signOutClearedKeys())
        defaults.removeObjectForKey(key);
    defaults.synchronize();
}

void UserDefaultUtil::writePushDefaults()
{
    auto& defaults = platform::UserDefaults::standard();
    for (const QString& key : {kUserPrefKeyPushNotificationSound, kUserPrefKeyPushNotificationVibrate}) {
        // Tests for presence and not for the value, so a stored "off" is kept.
        if (!defaults.contains(key))
            defaults.setObject(true, key);
    }
    defaults.synchronize();
}

bool UserDefaultUtil::getExistTours(qint64 tourType)
{
    const Feature* f = feature(tourType);
    // An unknown type answers as already seen.
    return f ? platform::UserDefaults::standard().boolForKey(*f->tourKey) : true;
}

void UserDefaultUtil::saveTours(qint64 tourType)
{
    auto& defaults = platform::UserDefaults::standard();
    if (const Feature* f = feature(tourType))
        defaults.setObject(true, *f->tourKey);
    defaults.synchronize();
}

bool UserDefaultUtil::checkQAEmail()
{
    const std::shared_ptr<User> user = User::defaultUser();
    return user && Constants::Whitelist::matchesEmailPattern(user->email);
}

bool UserDefaultUtil::checkCSATFirebase()
{
    if (checkQAEmail())
        return false;
    const QJsonValue value = platform::RemoteConfig::shared().valueForKey(QStringLiteral("csat"));
    // The flag may arrive as text, number or boolean. Text counts only as "true" in any letter
    // case with outer spaces ignored, so the text "1" is off while the number 1 is on.
    if (value.isString())
        return value.toString().trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    return value.isDouble() ? value.toDouble() != 0.0 : value.toBool();
}

void UserDefaultUtil::updateCountCSAT(qint64 csatType)
{
    if (!checkCSATFirebase())
        return;
    QVariantMap survey = readSurvey();
    if (const Feature* f = feature(csatType)) {
        const QString countKey = f->prefix + QStringLiteral("_count");
        const QString saveKey = f->prefix + QStringLiteral("_save");
        const QString timeKey = f->prefix + QStringLiteral("_time");
        const QString storedTime = survey.value(timeKey).toString();
        const qint64 count = leadingInteger(survey.value(countKey).toString()) + 1;
        survey.insert(countKey, QString::number(count));
        // The first use sets the flag to "0", which together with the count gives `isDue` both
        // entries it needs. An existing "1" stays.
        if (survey.value(saveKey).toString().isEmpty())
            survey.insert(saveKey, QStringLiteral("0"));
        // Up to the threshold each use moves the date to today. Beyond it the date stands still,
        // so it can age and, after an answer, keeps the day of that answer.
        if (count <= f->threshold) {
            survey.insert(timeKey, getDate());
        } else if (!storedTime.isEmpty() && isValidTime(storedTime)) {
            // Setting the count back to the threshold and the flag to "0" makes the survey due
            // again at once. With a threshold of 3, an old answer and a count reaching 9 end as
            // count "3", save "0" and today's date.
            survey.insert(timeKey, getDate());
            survey.insert(countKey, QString::number(f->threshold));
            survey.insert(saveKey, QStringLiteral("0"));
        }
    }
    writeSurvey(survey);
}

void UserDefaultUtil::saveCSAT(qint64 csatType)
{
    QVariantMap survey = readSurvey();
    if (const Feature* f = feature(csatType)) {
        // The count is left as it is; the flag "1" alone stops the survey from being due, and the
        // date starts the two-month wait.
        survey.insert(f->prefix + QStringLiteral("_time"), getDate());
        survey.insert(f->prefix + QStringLiteral("_save"), QStringLiteral("1"));
    }
    writeSurvey(survey);
}

bool UserDefaultUtil::isCheckCSATSalesQuote()
{
    return isCheckCSATSalesQuote(readSurvey());
}

bool UserDefaultUtil::isCheckCSATSalesApproval()
{
    return isCheckCSATSalesApproval(readSurvey());
}

bool UserDefaultUtil::isCheckCSATCustomerReport()
{
    return isCheckCSATCustomerReport(readSurvey());
}

bool UserDefaultUtil::isCheckCSATExpenses()
{
    return isCheckCSATExpenseTour(readSurvey());
}

bool UserDefaultUtil::isCheckCSATSalesQuote(const QVariantMap& dictionary)
{
    return isDue(dictionary, CSATTypeSalesQuote);
}

bool UserDefaultUtil::isCheckCSATSalesApproval(const QVariantMap& dictionary)
{
    return isDue(dictionary, CSATTypeSalesApproval);
}

bool UserDefaultUtil::isCheckCSATCustomerReport(const QVariantMap& dictionary)
{
    return isDue(dictionary, CSATTypeCustomerReport);
}

bool UserDefaultUtil::isCheckCSATExpenseTour(const QVariantMap& dictionary)
{
    return isDue(dictionary, CSATTypeExpenses);
}

qint64 UserDefaultUtil::checkReturnCSATType()
{
    // One read serves all four tests. If several surveys are due, the lowest type wins.
    const QVariantMap survey = readSurvey();
    for (qint64 type = CSATTypeSalesQuote; type <= CSATTypeExpenses; ++type) {
        if (isDue(survey, type))
            return type;
    }
    return CSATTypeNone;
}

QString UserDefaultUtil::getDate()
{
    return platform::Clock::now().toUTC().toString(QStringLiteral("yyyy-MM-dd"));
}

bool UserDefaultUtil::isValidTime(const QString& date)
{
    const QDate day = QDate::fromString(date, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return false;
    const platform::Calendar calendar;
    // Both sides of the comparison are midnights in UTC, so whole days are compared and the time
    // of day plays no part.
    const QDateTime rearmed = calendar.addingMonths(QDateTime(day, QTime(0, 0), QTimeZone::utc()), 2);
    const platform::Calendar::Components now = calendar.components(platform::Clock::now());
    const QDateTime today(QDate(now.year, now.month, now.day), QTime(0, 0), QTimeZone::utc());
    // The comparison is strict: a date on the 10th is not old enough on the 10th two months later,
    // but is on the 11th.
    return rearmed < today;
}
