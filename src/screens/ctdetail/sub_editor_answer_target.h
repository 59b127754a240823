#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

// Where a field sub-editor or picker sends its answer: the form that opened it. The answer keeps
// its notification name and user-info keys, and goes out with that form as sender; a form hears
// only the answers sent to it, so another screen's editor, or anyone else posting the same name,
// never changes its draft.
class SubEditorAnswerTarget {
public:
    void setForm(QObject* form) { form_ = form; }
    QObject* form() const { return form_; }

    // Posts `name` with `userInfo` on the default centre, synchronously, with the form as sender;
    // nothing when no form was set or it is gone.
    void post(const QString& name, const QVariantMap& userInfo = {}) const;

private:
    QPointer<QObject> form_;
};
