// The product form's requests against the sandbox: the defaults of a new product, and the saves
// with the picture step the form asks for. The stored picture is removed only when the user
// deleted it, and a picture step that fails still hands back the saved product, with the
// picture's error beside it.
#include "catalogue_e2e_fixture.h"

#include "models/account.h"
#include "models/product.h"
#include "screens/product/product_view_model.h"

#include <QImage>

namespace {

// What one save handed back. The two errors are kept apart because they can differ: a failed
// picture step leaves product set and error empty with only imageError filled, while a failed save
// leaves product null and imageError empty.
struct Saved {
    int calls = 0;
    std::shared_ptr<Product> product;
    ProductViewModel::Error error;
    ProductViewModel::Error imageError;
};

// Each test gets a fresh fixture and so a fresh view model. The view model is a member of the
// derived class, so it is destroyed before the base parts it talks to.
class ProductViewModelE2E : public CatalogueE2E {
protected:
    void SetUp() override
    {
        CatalogueE2E::SetUp();
        start(QStringLiteral("staging"));
    }

    // Starts a create or an update and returns only once the completion has been called or the
    // wait has run out. The completion writes into the local result by reference, so the wait has
    // to stay ahead of the return.
    Saved save(bool isUpdate, const std::shared_ptr<Product>& product, ProductImageChange change)
    {
        Saved saved;
        const ProductViewModel::SaveCompletion completion = [&saved](const auto& product, const auto& error,
                                                                     const auto& imageError) {
            ++saved.calls;
            saved.product = product;
            saved.error = error;
            saved.imageError = imageError;
        };
        if (isUpdate)
            viewModel.updateProductWithProduct(product, change, completion);
        else
            viewModel.createProductWithProduct(product, change, completion);
        // These are EXPECT and not ASSERT because a fatal googletest assertion cannot be used in a
        // function that returns a value. On a timeout the count is 0 and both checks fail; a count
        // of 2 would mean the completion ran twice.
        EXPECT_TRUE(settle([&] { return saved.calls > 0; }));
        EXPECT_EQ(saved.calls, 1);
        return saved;
    }


    // Whether the sandbox holds a picture for the product.
    bool storedPicture(qint64 productID) const
    {
        // Asks the sandbox again and does not look at the view model's product, so it judges what
        // was really stored. Only an explicit JSON null counts as no picture: in Qt a missing key
        // is undefined, for which isNull() is false.
        return !fetch(QStringLiteral("v1/products/%1").arg(productID))["product"]["image"].isNull();
    }

    static std::shared_ptr<Product> newProduct(const QString& name)
    {
        auto product = std::make_shared<Product>();
        product->name = name;
        product->code = QString("");
        product->desc = QString("");
        return product;
    }

    static std::shared_ptr<const QImage> picture()
    {
        auto image = std::make_shared<QImage>(4, 4, QImage::Format_RGB32);
        // QImage leaves its pixels uninitialised after construction, so they are filled before
        // use.
        image->fill(Qt::darkGreen);
        return image;
    }

    ProductViewModel viewModel;
};

TEST_F(ProductViewModelE2E, DefaultsOfANewProductCarryTheCompanysAccountsAndUnit)
{
    testsupport::Outcome<std::shared_ptr<Product>> outcome;
    viewModel.getDefaultProductDataOnSuccess(outcome.completion());
    testsupport::awaitOne(outcome);
    // Fatal, since the lines below dereference the answer. The same holds for the checks on the
    // accounts and the unit.
    ASSERT_EQ(outcome.successes, 1) << outcome.error.message.toStdString();
    ASSERT_TRUE(outcome.answer);
    ASSERT_TRUE(outcome.answer->buyAccount && outcome.answer->sellAccount && outcome.answer->trackAccount);
    EXPECT_GT(outcome.answer->sellAccount->ID, 0);
    ASSERT_TRUE(outcome.answer->unit);
    // One request is the whole traffic: the accounts and the unit come inside the same answer and
    // are not fetched one by one.
    EXPECT_EQ(sent(), QStringList{"GET v1/products/new"});

    // The fault names no path, so the next request, here the second call for the defaults, gets
    // it. The error's code is then the HTTP status of that answer.
    sandbox.fault(QJsonObject{{"status", 500}, {"body", R"({"errors": "Down for maintenance"})"}});
    testsupport::Outcome<std::shared_ptr<Product>> failed;
    viewModel.getDefaultProductDataOnSuccess(failed.completion());
    testsupport::awaitOne(failed);
    EXPECT_EQ(failed.failures, 1);
    EXPECT_FALSE(failed.answer);
    EXPECT_EQ(failed.error.code, 500);
}

// Which picture request follows each save, and what becomes of the stored picture.
TEST_F(ProductViewModelE2E, ThePictureStepFollowsWhatTheUserDidToThePicture)
{
    // Each row pairs what the user did with the picture requests it must cause. An edit without an
    // image appears both as Unchanged and as Deleted, so the change value decides about the
    // removal, not the null image.
    const struct {
        const char* name;
        bool isUpdate;
        ProductImageChange change;
        bool withImage;
        QStringList requests;  // after the save itself
        bool pictureAfter;
    } cases[] = {
        {"new product without a picture", false, ProductImageChange::Unchanged, false, {}, false},
        {"new product, deleted before the save", false, ProductImageChange::Deleted, false, {}, false},
        {"new product with a picked picture", false, ProductImageChange::Picked, true,
         {"POST v1/products/%1/upload_product_image"}, true},
        // Product 1 has a stored picture; the form never loaded it, so it holds no image. The
        // cases on it run in this order.
        {"edit that left the picture alone", true, ProductImageChange::Unchanged, false, {}, true},
        {"edit whose picture the user deleted", true, ProductImageChange::Deleted, false,
         {"DELETE v1/products/%1/remove_product_image"}, false},
        {"edit with a newly picked picture", true, ProductImageChange::Picked, true,
         {"POST v1/products/%1/upload_product_image"}, true},
    };
    // Only the request log is cleared between cases; stored data carries over. Product 1 has its
    // picture in the fourth case, loses it in the fifth and gets a new one in the sixth. With the
    // removal moved ahead, the untouched edit would have no picture left to keep.
    for (const auto& c : cases) {
        sandbox.clearRequests();
        std::shared_ptr<Product> product = c.isUpdate ? demoProductOneRenamed() : newProduct("Roti Tawar");
        if (c.withImage)
            product->image = picture();
        const Saved saved = save(c.isUpdate, product, c.change);
        ASSERT_TRUE(saved.product) << c.name << ": " << (saved.error ? saved.error->message.toStdString() : "");
        EXPECT_FALSE(saved.error) << c.name;
        EXPECT_FALSE(saved.imageError) << c.name;
        const qint64 id = saved.product->ID;
        QStringList expected{c.isUpdate ? "PATCH v1/products/1" : "POST v1/products"};
        // A new product's ID is known only from the save's answer, so the paths are templates
        // filled in here. For ID 1 the upload becomes "POST v1/products/1/upload_product_image".
        for (const QString& request : c.requests)
            expected << request.arg(id);
        // The log is compared before storedPicture() makes its own fetch.
        EXPECT_EQ(sent(), expected) << c.name;
        EXPECT_EQ(storedPicture(id), c.pictureAfter) << c.name;
    }
}

TEST_F(ProductViewModelE2E, AFailedPictureStepIsToldBesideTheSavedProduct)
{
    const struct {
        const char* name;
        ProductImageChange change;
        const char* failingPath;
    } cases[] = {
        {"upload refused", ProductImageChange::Picked, "upload_product_image"},
        {"removal refused", ProductImageChange::Deleted, "remove_product_image"},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        // The path limits the fault to the picture request: the PATCH before it passes, and the
        // 500 meets only the upload or the removal.
        sandbox.fault(QJsonObject{{"status", 500}, {"path", c.failingPath}, {"body", R"({"errors": "Storage is full"})"}});
        auto product = demoProductOneRenamed();
        product->image = c.change == ProductImageChange::Picked ? picture() : nullptr;
        const Saved saved = save(true, product, c.change);
        ASSERT_TRUE(saved.product) << c.name;
        EXPECT_EQ(saved.product->ID, 1) << c.name;
        EXPECT_FALSE(saved.error) << c.name << ": the product itself was saved";
        ASSERT_TRUE(saved.imageError) << c.name;
        EXPECT_EQ(saved.imageError->code, 500) << c.name;
        EXPECT_EQ(saved.imageError->message, "Storage is full") << c.name;
        // Holds for both rows, a refused upload and a refused removal, so neither row depends on
        // the other having run.
        EXPECT_TRUE(storedPicture(1)) << c.name << ": the stored picture is as it was";
    }

    // "Picked" without a picture sends no upload and says the picture was not saved.
    sandbox.clearRequests();
    const Saved saved = save(false, newProduct("Roti Tawar"), ProductImageChange::Picked);
    ASSERT_TRUE(saved.product);
    EXPECT_FALSE(saved.error);
    EXPECT_TRUE(saved.imageError);
    EXPECT_EQ(sent(), QStringList{"POST v1/products"});
}

// An upload is done only when its answer is a JSON object: any other answer is the format error,
// told beside the saved product.
TEST_F(ProductViewModelE2E, AnUploadAnsweredWithNoJsonObjectIsNotTakenAsDone)
{
    // The first two bodies are valid JSON whose top level is not an object, so parsing alone is
    // not enough to accept an answer.
    const struct {
        const char* name;
        const char* body;
    } cases[] = {
        {"a list", "[]"},
        {"a text", R"("uploaded")"},
        {"an empty body", ""},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        sandbox.fault(QJsonObject{{"status", 200}, {"path", "upload_product_image"}, {"body", c.body}});
        auto product = demoProductOneRenamed();
        product->image = picture();
        const Saved saved = save(true, product, ProductImageChange::Picked);
        ASSERT_TRUE(saved.product) << c.name;
        EXPECT_FALSE(saved.error) << c.name;
        ASSERT_TRUE(saved.imageError) << c.name;
        EXPECT_EQ(saved.imageError->message, "Invalid Response Format") << c.name;
        // The code is still the HTTP status, which was a success; the message is what tells this
        // error from a refusal.
        EXPECT_EQ(saved.imageError->code, 200) << c.name;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(sent(), (QStringList{"PATCH v1/products/1", "POST v1/products/1/upload_product_image"})) << c.name;
    }

    // The two picture requests are the view model's own operations.
    sandbox.clearRequests();
    std::vector<ProductViewModel::Error> answers;
    viewModel.assignProductImage(picture(), 1, [&](const ProductViewModel::Error& error) { answers.push_back(error); });
    ASSERT_TRUE(settle([&] { return answers.size() == 1; }));
    // Sent only after the upload has answered. This fixes the order in the log and gives the
    // removal a picture to remove.
    viewModel.deleteProductImageforProductID(1, [&](const ProductViewModel::Error& error) { answers.push_back(error); });
    ASSERT_TRUE(settle([&] { return answers.size() == 2; }));
    EXPECT_FALSE(answers.at(0));
    EXPECT_FALSE(answers.at(1));
    EXPECT_EQ(sent(), (QStringList{"POST v1/products/1/upload_product_image", "DELETE v1/products/1/remove_product_image"}));
    EXPECT_FALSE(storedPicture(1));
}

// The picture step depends on a readable saved product, since its path needs the product's ID.
// Both halves ask for a picture step, so its absence from the log is due to the failed save alone.
TEST_F(ProductViewModelE2E, ARefusedOrMisshapenSaveSendsNoPictureStep)
{
    const struct {
        const char* name;
        QJsonObject fault;
        int code;
    } cases[] = {
        {"refused", QJsonObject{{"status", 422}, {"body", R"({"errors": "Name has already been taken"})"}}, 422},
        {"not an object", QJsonObject{{"status", 200}, {"body", "[1, 2]"}}, 200},
    };
    for (const auto& c : cases) {
        sandbox.clearRequests();
        sandbox.fault(c.fault);
        auto product = newProduct("Roti Tawar");
        product->image = picture();
        const Saved saved = save(false, product, ProductImageChange::Picked);
        EXPECT_FALSE(saved.product) << c.name;
        ASSERT_TRUE(saved.error) << c.name;
        // The expected code is the status of the answer: 422 for the refusal, 200 for the list
        // that came where an object was due.
        EXPECT_EQ(saved.error->code, c.code) << c.name;
        EXPECT_FALSE(saved.imageError) << c.name;
        EXPECT_EQ(sent(), QStringList{"POST v1/products"}) << c.name;
    }

    // An answer without a saved product it can read (none, or one without an identifier above 0
    // or without its name as text) stored nothing the form can show: the format error, and no
    // picture step.
    for (const char* body : {R"({"message": "ok"})", R"({"product": null})", R"({"product": {}})",
                             R"({"product": {"id": 0, "name": "Roti"}})", R"({"product": {"id": "x", "name": 5}})"}) {
        sandbox.clearRequests();
        sandbox.fault(QJsonObject{{"status", 200}, {"body", body}});
        // After a good save, Deleted would send the DELETE request, so the lone PATCH below shows
        // that the step was held back.
        const Saved saved = save(true, Product::initWithID(1), ProductImageChange::Deleted);
        EXPECT_FALSE(saved.product) << body;
        ASSERT_TRUE(saved.error) << body;
        EXPECT_EQ(saved.error->code, 200) << body;
        EXPECT_EQ(saved.error->message, "Invalid Response Format") << body;
        EXPECT_FALSE(saved.imageError) << body;
        EXPECT_EQ(sent(), QStringList{"PATCH v1/products/1"}) << body;
    }
}

}  // namespace
