// The bare reference of the start to the filled dashboard: a plain Qt program that does what the
// app's start-up does on the network, as few steps as a program can take, and draws the same
// dashboard. It reads the stored session (a settings file), shows a window with one label, and
// once that has painted sends the app's four start-up requests one after another, each when the
// one before has been answered: the version check, the company switch (whose answer's session
// the next two use), the company's detail and the dashboard, with the headers the app sends.
// While the version check is out it loads the app's fonts (the faces the app registers after its
// first paint) and makes their family the default, as the app does. From the dashboard's answer
// (decoded by Qt's reader) it makes the dashboard's figures (the period, the four sales and four
// purchase rows, each a caption, a count and a total) and its two charts (the top expenses as a
// ring, the income and expenses of the last six months as lines), and prints "dashboard-filled"
// once they have painted.
//
// The service's address comes from LEKORA_BASE_URL, as ./run hands it to the app; the session
// (token, checksum, company, consumer ID) from the settings file that LEKORA_BENCH_SESSION names,
// which the bench writes as it signs the demo owner in. Any failed request ends the program with
// status 1.
#include <QApplication>
#include <QChartView>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPieSeries>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

[[noreturn]] void printAndEnd(const char* line, int status = 0)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
    std::_Exit(status);
}

QString setting(const char* name)
{
    return qEnvironmentVariable(name);
}

// The stored session, read once at the start.
struct Session {
    QString token;
    QString checksum;
    QString company;
    QByteArray consumer;

    static Session stored()
    {
        const QSettings file(setting("LEKORA_BENCH_SESSION"), QSettings::IniFormat);
        return {file.value(QStringLiteral("token")).toString(), file.value(QStringLiteral("checksum")).toString(),
                file.value(QStringLiteral("company")).toString(), file.value(QStringLiteral("consumer")).toByteArray()};
    }
};

// The app's faces, from the shared data folders, their family made the default.
void loadFonts()
{
    static const char* const kFaces[] = {"Inter-Light.otf",  "Inter-Regular.otf",    "Inter-Medium.otf",
                                         "Inter-SemiBold.otf", "Inter-Bold.otf",     "Inter-Italic.otf",
                                         "Inter-BoldItalic.otf", "InterDisplay-Bold.otf"};
    for (const char* face : kFaces) {
        const QString path = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                    QStringLiteral("fonts/opentype/inter/") + QLatin1String(face));
        if (path.isEmpty() || QFontDatabase::addApplicationFont(path) < 0)
            printAndEnd("a face of the app's fonts is missing", 1);
    }
    QFont font = QGuiApplication::font();
    font.setFamilies({QStringLiteral("Inter")});
    QGuiApplication::setFont(font);
}

class Start : public QObject {
public:
    explicit Start(QWidget* window) : window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() != QEvent::Paint || !widget || widget->window() != window_)
            return false;
        if (!started_) {
            started_ = true;
            QTimer::singleShot(0, this, [this] { version(); });
        } else if (charts_ && (widget == charts_ || charts_->isAncestorOf(widget))) {
            qApp->removeEventFilter(this);
            QTimer::singleShot(0, [] { printAndEnd("dashboard-filled"); });
        }
        return false;
    }

private:
    QNetworkRequest request(const QString& path, bool signedIn) const
    {
        QNetworkRequest request(QUrl(setting("LEKORA_BASE_URL") + QStringLiteral("api/") + path));
        request.setRawHeader("X-Consumer-ID", session_.consumer);
        if (signedIn) {
            request.setRawHeader("Authorization", "Bearer " + session_.token.toUtf8());
            request.setRawHeader("apikey", session_.checksum.toUtf8());
            request.setRawHeader("X-Lekora-Locale", "en");
        }
        return request;
    }

    // The answer's JSON object, or the end of the program.
    void answered(QNetworkReply* reply, const std::function<void(const QJsonObject&)>& next)
    {
        connect(reply, &QNetworkReply::finished, this, [reply, next] {
            reply->deleteLater();
            const QJsonDocument answer = QJsonDocument::fromJson(reply->readAll());
            if (reply->error() != QNetworkReply::NoError || !answer.isObject())
                printAndEnd("a request failed", 1);
            next(answer.object());
        });
    }

    void version()
    {
        answered(network_.get(request(QStringLiteral("internal/version_managers/mobileios"), false)),
                 [this](const QJsonObject&) { switchCompany(); });
        loadFonts();
    }

    void switchCompany()
    {
        const QString company = session_.company;
        QNetworkRequest post = request(
            QStringLiteral("v1/users/switch_company?migration_qzvr=true&company_id=") + company, true);
        answered(network_.post(post, QByteArray()), [this, company](const QJsonObject& answer) {
            const QJsonObject user = answer.value(QLatin1String("user")).toObject();
            session_.token = user.value(QLatin1String("token")).toString();
            session_.checksum = user.value(QLatin1String("checksum")).toString(session_.checksum);
            answered(network_.get(request(QStringLiteral("v1/companies/") + company, true)),
                     [this](const QJsonObject&) { dashboard(); });
        });
    }

    void dashboard()
    {
        answered(network_.get(request(QStringLiteral("v1/dashboard"), true)),
                 [this](const QJsonObject& answer) { show(answer.value(QLatin1String("dashboard")).toObject()); });
    }

    static QJsonObject objectOf(const QJsonObject& object, const char* key)
    {
        return object.value(QLatin1String(key)).toObject();
    }

    // The period, the rows of the sales and purchases with their counts and totals, and the charts.
    void show(const QJsonObject& dashboard)
    {
        delete window_->layout();
        qDeleteAll(window_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
        auto* layout = new QVBoxLayout(window_);
        layout->addWidget(new QLabel(dashboard.value(QLatin1String("start_date")).toString() + QStringLiteral(" - ") +
                                         dashboard.value(QLatin1String("end_date")).toString(),
                                     window_));
        auto* figures = new QGridLayout;
        int row = 0;
        for (const char* group : {"sales_info", "purchases_info"}) {
            const QJsonObject info = objectOf(dashboard, group);
            for (auto it = info.constBegin(); it != info.constEnd(); ++it, ++row) {
                const QJsonObject figure = it.value().toObject();
                figures->addWidget(new QLabel(it.key(), window_), row, 0);
                figures->addWidget(new QLabel(QString::number(figure.value(QLatin1String("count")).toInteger()), window_),
                                   row, 1);
                figures->addWidget(new QLabel(figure.value(QLatin1String("total")).toString(), window_), row, 2);
            }
        }
        layout->addLayout(figures);

        charts_ = new QWidget(window_);
        auto* chartsLayout = new QVBoxLayout(charts_);
        auto* ring = new QPieSeries;
        ring->setHoleSize(0.6);
        for (const QJsonValue& top : objectOf(dashboard, "expenses_info").value(QLatin1String("top_5_expense")).toArray()) {
            const QJsonObject expense = top.toObject().value(QLatin1String("expense")).toObject();
            ring->append(expense.value(QLatin1String("transaction_no")).toString(),
                         expense.value(QLatin1String("amount_float")).toDouble());
        }
        auto* ringView = new QChartView(charts_);
        ringView->chart()->addSeries(ring);
        ringView->chart()->legend()->hide();
        chartsLayout->addWidget(ringView);

        auto* income = new QLineSeries;
        auto* expenses = new QLineSeries;
        int x = 0;
        for (const QJsonValue& month : objectOf(dashboard, "profit_loss_info").value(QLatin1String("content")).toArray()) {
            const QJsonObject values = month.toObject();
            income->append(x, values.value(QLatin1String("income_float")).toDouble());
            expenses->append(x, values.value(QLatin1String("expense_float")).toDouble());
            ++x;
        }
        auto* lineView = new QChartView(charts_);
        lineView->chart()->addSeries(income);
        lineView->chart()->addSeries(expenses);
        lineView->chart()->createDefaultAxes();
        lineView->chart()->legend()->hide();
        chartsLayout->addWidget(lineView);
        layout->addWidget(charts_);
    }

    QWidget* window_;
    QWidget* charts_ = nullptr;
    QNetworkAccessManager network_;
    Session session_ = Session::stored();
    bool started_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Lekora"), &window));
    Start start(&window);
    window.resize(375, 812);
    window.show();
    return app.exec();
}
