// The feedback form and the two surveys against the sandbox: the e-mail as its mail relay took
// it, and the survey answers as its cloud functions took them, with the failures in between.
#include "support/sandbox_mail.h"
#include "screens_e2e_fixture.h"

#include "components/base_view_controller.h"
#include "components/lk_button.h"
#include "components/lk_empty_view.h"
#include "platform/mail_sender.h"
#include "platform/main_queue.h"
#include "platform/ui/navigation_controller.h"
#include "screens/csat/csat_feedback_view_controller.h"
#include "screens/csat/csat_special_view_controller.h"
#include "screens/setting/feedback_view_controller.h"
#include "screens/shell/router.h"
#include "session/company.h"
#include "session/user_default_util.h"
#include "utils/nsstring_ext.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTest>
#include <QToolButton>

namespace {

class FeedbackSurveyE2E : public ScreensE2E {
protected:
    void setRelay(const QString& relay)
    {
        QJsonObject info = platform::Bundle::infoDictionary();
        info.insert(QStringLiteral("FeedbackRelayURL"), relay);
        platform::Bundle::setInfoDictionaryOverride(info);
    }

    FeedbackViewController* openFeedback(BaseViewController*& underneath)
    {
        underneath = show(new BaseViewController);
        Router::gotoFeedback(underneath->navigationController());
        auto* form = qobject_cast<FeedbackViewController*>(underneath->navigationController()->topViewController());
        EXPECT_TRUE(form);
        return form;
    }

    template <class T>
    T* find(const char* name) const
    {
        return window ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
    }

    static QString versionWithBuild()
    {
        return platform::Bundle::stringForKey("CFBundleShortVersionString") + " (" +
               platform::Bundle::stringForKey("CFBundleVersion") + ")";
    }

    // The header lines of a captured message by name, and its body.
    static QMap<QString, QString> headersOf(const QString& data, QString& body)
    {
        const qsizetype split = data.indexOf("\r\n\r\n");
        body = data.mid(split + 4);
        QMap<QString, QString> headers;
        for (const QString& line : data.left(split).split("\r\n")) {
            const qsizetype colon = line.indexOf(':');
            headers.insert(line.left(colon), line.mid(colon + 2));
        }
        return headers;
    }
};

}  // namespace

TEST_F(FeedbackSurveyE2E, TheFeedbackMailReachesTheRelayAsTheFormWroteIt)
{
    const QJsonObject mail = testsupport::sandboxMail(sandbox);
    ASSERT_TRUE(mail["url"].toString().startsWith("smtp://127.0.0.1:"));
    setRelay(mail["url"].toString());
    BaseViewController* underneath = nullptr;
    openFeedback(underneath);
    const QString text = "Tolong <script>alert(1)</script> & \"laporan\" lebih cepat\nTerima kasih";
    const QString typed = "  " + text + "\n ";  // sent as typed, blanks and line breaks included
    find<QPlainTextEdit>("txtMessage")->setPlainText(typed);
    QTest::mouseClick(find<QToolButton>("btnSubmitBar"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::settle([&] { return underneath->navigationController()->topViewController() == underneath; }));

    const QJsonArray messages = testsupport::sandboxMail(sandbox)["messages"].toArray();
    ASSERT_EQ(messages.size(), 1);
    const QJsonObject message = messages.first().toObject();
    const QString support = platform::Bundle::stringForKey("ContactUsEmail");
    EXPECT_EQ(message["from"].toString(), platform::Bundle::stringForKey("FeedbackSender"));
    EXPECT_EQ(message["to"].toArray(), QJsonArray{support});

    QString body;
    QMap<QString, QString> headers = headersOf(message["data"].toString(), body);
    EXPECT_FALSE(headers.take("Date").isEmpty());
    EXPECT_TRUE(headers.take("Message-ID").endsWith("@lekora.invalid>"));
    const auto user = User::defaultUser();
    const QMap<QString, QString> expected{
        {"From", "<" + platform::Bundle::stringForKey("FeedbackSender") + ">"},
        {"To", "<" + support + ">"},
        {"Subject", QStringLiteral("%1 - Lekora Dodive iOS Version: %2.%3 - from CompanyID: %4 - %5 - Device Version: %6")
                        .arg(user->email, platform::Bundle::stringForKey("CFBundleShortVersionString"),
                             platform::Bundle::stringForKey("CFBundleVersion"), QString::number(user->selectedCompany->ID),
                             user->selectedCompany->name, QSysInfo::productVersion())},
        {"MIME-Version", "1.0"},
        {"Content-Type", "text/html; charset=UTF-8"},
        {"Content-Transfer-Encoding", "base64"},
    };
    EXPECT_EQ(headers, expected);
    // The body is the escaped message and the logo, in base64 lines of 76 characters.
    for (const QString& line : body.split("\r\n"))
        EXPECT_LE(line.size(), 76);
    body = QString::fromUtf8(QByteArray::fromBase64(QString(body).remove("\r\n").toLatin1()));
    EXPECT_EQ(body, NSStringExt::bodyEmailWithDescription(typed, ""));
    EXPECT_TRUE(body.contains("Tolong &lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;laporan&quot;"));
    EXPECT_FALSE(body.contains("<script>"));
}

TEST_F(FeedbackSurveyE2E, ARelayOutOfReachOrWithALoginSendsNothingAndKeepsTheText)
{
    struct Case {
        const char* relay;
        bool noConnection;
    };
    const Case cases[] = {
        {"smtp://127.0.0.1:1", true},
        {"smtp://user:secret@127.0.0.1:25", false},
        {"http://127.0.0.1:25", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relay);
        setRelay(c.relay);
        BaseViewController* underneath = nullptr;
        FeedbackViewController* form = openFeedback(underneath);
        find<QPlainTextEdit>("txtMessage")->setPlainText("Halo");
        QTest::mouseClick(find<QToolButton>("btnSubmitBar"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::settle([&] { return form->btnSubmit()->isEnabled(); }));
        EXPECT_EQ(underneath->navigationController()->topViewController(), form);
        EXPECT_EQ(find<QPlainTextEdit>("txtMessage")->toPlainText(), "Halo");
        EXPECT_EQ(form->mView()->emptyView() != nullptr, c.noConnection);
    }
    EXPECT_TRUE(testsupport::sandboxMail(sandbox)["messages"].toArray().isEmpty());
}

TEST_F(FeedbackSurveyE2E, TheFeaturePopupPostsItsAnswerAndThanksOnlyWhenTheServiceTookIt)
{
    platform::MainQueue::setManual(true);
    auto* opener = show(new BaseViewController);
    ASSERT_TRUE(Router::gotoCSAT(opener, CSATTypeCustomerReport));
    platform::MainQueue::advance(1000);
    auto* popup = qobject_cast<CSATSpecialViewController*>(opener->presentedViewController());
    ASSERT_TRUE(popup);
    QTest::mouseClick(find<QPushButton>("buttonLevel2"), Qt::LeftButton);
    platform::MainQueue::advance(1100);
    find<QPlainTextEdit>("textviewLikeInput")->setPlainText("Filter per cabang");

    // A failed answer (500, then a body that is no object): no thank-you, and the send is offered again.
    for (const char* body : {R"({"errors":"boom"})", "[1]"}) {
        sandbox.fault(QJsonObject{{"status", QString(body) == "[1]" ? 200 : 500}, {"body", body}});
        QTest::mouseClick(find<LKButton>("buttonShareFeedback"), Qt::LeftButton);
        ASSERT_TRUE(testsupport::settle([&] { return !popup->isCallingApi(); })) << body;
        EXPECT_FALSE(find<QWidget>("viewSuccess")->isVisibleTo(popup)) << body;
        EXPECT_EQ(find<LKButton>("buttonShareFeedback")->text(), platform::localized("csat_ShareFeedback"));
    }

    sandbox.clearRequests();
    QTest::mouseClick(find<LKButton>("buttonShareFeedback"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::settle([&] { return find<QWidget>("viewSuccess")->isVisibleTo(popup); }));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["path"].toString(), "/functions/csatfeedback_feature");
    const auto user = User::defaultUser();
    const QString os = QSysInfo::productVersion();
    const QJsonObject expected{
        {"company_id", user->selectedCompany->ID},
        {"company_name", user->selectedCompany->name},
        {"company_industry", user->selectedCompany->industry.isNull() ? QJsonValue(QJsonValue::Null)
                                                                      : QJsonValue(user->selectedCompany->industry)},
        {"employee_email", user->email},
        {"employee_id", user->ID},
        {"employee_name", user->name},
        {"device_version", QSysInfo::machineHostName() + " (" + QSysInfo::productType() + ")"},
        {"os_version", os.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(os)},
        {"lekora_version", versionWithBuild()},
        {"lekora_role", QString(user->roles).replace("#", ", ")},
        {"expression", "2"},
        {"feedback", "Filter per cabang"},
        {"csat_type", "SALES_BY_CUSTOMER_REPORT"},
    };
    EXPECT_EQ(request["json"].toObject(), expected);
    platform::MainQueue::setManual(false);
}

TEST_F(FeedbackSurveyE2E, TheGeneralSurveyPostsItsAnswerAndThanksOnlyWhenTheServiceTookIt)
{
    platform::MainQueue::setManual(true);
    auto* opener = show(new BaseViewController);
    Router::gotoCSATFeedback(opener);
    platform::MainQueue::advance(1000);
    auto* survey = qobject_cast<CSATFeedbackViewController*>(opener->presentedViewController());
    ASSERT_TRUE(survey);
    QTest::mouseClick(find<QPushButton>("buttonLevel5"), Qt::LeftButton);
    platform::MainQueue::advance(1100);
    QTest::mouseClick(find<QPushButton>("buttonInterface"), Qt::LeftButton);
    QTest::mouseClick(find<QPushButton>("buttonFeatureDevelop"), Qt::LeftButton);
    QTest::mouseClick(find<LKButton>("buttonShareFeedback"), Qt::LeftButton);
    platform::MainQueue::advance(600);
    QTest::mouseClick(find<QPushButton>("buttonAdmin"), Qt::LeftButton);

    sandbox.fault(QJsonObject{{"status", 500}, {"body", R"({"errors":"boom"})"}});
    QTest::mouseClick(find<LKButton>("buttonDone"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::settle([&] { return !survey->isCallingApi(); }));
    EXPECT_FALSE(find<QWidget>("viewSuccess")->isVisibleTo(survey));

    sandbox.clearRequests();
    QTest::mouseClick(find<LKButton>("buttonDone"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::settle([&] { return find<QWidget>("viewSuccess")->isVisibleTo(survey); }));
    const QJsonObject request = sandbox.lastRequest();
    EXPECT_EQ(request["path"].toString(), "/functions/csatgivefeedback");
    const auto user = User::defaultUser();
    const QString host = QSysInfo::machineHostName();
    const QString os = QSysInfo::productVersion();
    const QJsonObject expected{
        {"company_id", user->selectedCompany->ID},
        {"company_name", user->selectedCompany->name},
        {"employee_email", user->email},
        {"employee_id", user->ID},
        {"employee_name", user->name},
        {"device", host.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(host)},
        {"os_version", os.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(os)},
        {"lekora_version", versionWithBuild()},
        {"lekora_role", QString(user->roles).replace("#", ", ")},
        {"real_role", "Admin"},
        {"expression", "5"},
        {"feedback", ""},
        {"about", "Interface, Feature Development"},
    };
    EXPECT_EQ(request["json"].toObject(), expected);
    platform::MainQueue::setManual(false);
}
