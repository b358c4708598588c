// The issues kept in a PostgreSQL database that several servers share.
#pragma once

#include "issue-store.h"
#include "postgres-database.h"

#include <memory>

namespace tc {

class PostgresIssueStore final : public IssueStore {
  public:
    // database must not be null.
    explicit PostgresIssueStore(std::shared_ptr<PostgresDatabase> database);

    std::string problem() override;
    long long file(const IssueRecord& issue) override;
    std::vector<IssueRecord> page(long long skip, int count) override;
    long long count() override;
    std::optional<IssueRecord> find(long long number) override;

  private:
    std::shared_ptr<PostgresDatabase> database_;
};

} // namespace tc
