/*
 * Turns the member list into a JSON array, one object per record, duplicates kept as they come.
 */
#include "member-records-json.h"

namespace tc {

Json memberRecordsJson(const std::vector<MemberRecord>& members) {
    Json list = Json::array();
    for (const MemberRecord& m : members)
        list.push_back({{"type", m.type}, {"size", m.size}, {"length", m.length}, {"count", m.count}});
    return list;
}

} // namespace tc
