#pragma once

#include "services/base_web_service.h"

#include <QList>

#include <memory>

class TransactionTag;

// Tags and product categories of the older layer (signed-in requests through jwtManager).
class TagWebService : public BaseWebService, public SharedInstance<TagWebService> {
public:
    using TagsBlock = std::function<void(const QList<std::shared_ptr<TransactionTag>>& tags)>;
    using TagBlock = std::function<void(const std::shared_ptr<TransactionTag>& tag)>;

    // The tag look-up: GET "internal/select2_resources/get_taggings" with "page", "q",
    // "type" "tag", "size" 20 and "exclude" ""; the answer's "data" as tags.
    void getTagOnPage(qint64 page, const QString& keyword, TagsBlock onSuccess, FailureBlock onFailure) const;
    // `type` a SelectType: product category (13) posts {"product_category": tag} to
    // "v1/product_categories" and reads the answer's "product_category"; any other kind (the
    // picker asks only for 14) posts {"tag": tag} to "v1/tags" and reads the answer's "tag".
    void createTagWithTag(const TransactionTag& tag, qint64 type, TagBlock onSuccess, FailureBlock onFailure) const;

private:
    friend class SharedInstance<TagWebService>;
    TagWebService() = default;
};
