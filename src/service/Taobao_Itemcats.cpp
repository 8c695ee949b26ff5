/*
 * Fetches categories. GetItems stores the caller's conditions and element names, checks the
 * conditions and fills empty names with defaults. It then runs the shared request, whose
 * ParseResponse reads each item_cats child into the fixed array of 101 records. RequestUrl takes
 * the same steps but stops at the URL. Both keep conditions and names in members, so
 * BuildRequestUrl and ParseResponse see what the last call set.
 */
#include "service/Taobao_Itemcats.h"

#include "service/FieldTable.h"

#include <exception>

namespace {

using I = Tb_Itemcats_Info;

// Defaults apply field by field, so a caller may rename some elements and leave the rest empty.
constexpr std::array<FieldDef<I>, 6> Defaults = {{
    {&I::cid, "cid"},
    {&I::name, "name"},
    {&I::status, "status"},
    {&I::is_parent, "is_parent"},
    {&I::sort_order, "sort_order"},
    {&I::parent_cid, "parent_cid"},
}};

// The same order serves both the fields parameter and the reading of each entry.
constexpr std::array<std::string I::*, 6> Fields = {
    &I::cid, &I::name, &I::status, &I::is_parent, &I::sort_order, &I::parent_cid,
};

} // namespace

TTaobao_Itemcats::TTaobao_Itemcats() : TServiceClient("item_cats") {}

TTaobao_Itemcats::~TTaobao_Itemcats() = default;

bool TTaobao_Itemcats::GetItems(const Tb_Itemcats_Cond& Cond, const Tb_Itemcats_Info& FieldNames,
                                const ATb_Itemcats_Info*& Items)
{
    try {
        FCond = Cond;
        FFieldNames = FieldNames;
        if (!CheckCond())
            return false;
        FillDefaults();
        if (!SendRequest())
            return false;
        Items = &FItems;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::string TTaobao_Itemcats::RequestUrl(const Tb_Itemcats_Cond& Cond, const Tb_Itemcats_Info& FieldNames)
{
    FCond = Cond;
    FFieldNames = FieldNames;
    if (!CheckCond())
        return {};
    FillDefaults();
    return BuildRequestUrl();
}

bool TTaobao_Itemcats::CheckCond() const
{
    // Needs pid, the script and at least one of cids or parent_cid.
    return !FCond.pid.empty() && !FCond.script_url.empty() && (!FCond.cids.empty() || !FCond.parent_cid.empty());
}

void TTaobao_Itemcats::FillDefaults()
{
    FillDefaultNames(FFieldNames, Defaults);
}

std::string TTaobao_Itemcats::BuildRequestUrl()
{
    std::string query;
    // After FillDefaults the cid name is never empty, so the fields list is sent on every call
    // that reaches here.
    if (!FFieldNames.cid.empty())
        query = "fields=" + JoinNames(FFieldNames, Fields);
    if (!FCond.cids.empty())
        query += "&cids=" + FCond.cids;
    if (!FCond.parent_cid.empty())
        query += "&parent_cid=" + FCond.parent_cid;
    // The signature covers only cids followed by parent_cid: cids "16" with no parent gives sign
    // input "16".
    return SignedUrl(FCond.script_url, std::move(query), FCond.pid, FCond.cids + FCond.parent_cid);
}

bool TTaobao_Itemcats::ParseResponse()
{
    ClearItems();
    // A null member pointer tells ReadEntries not to read or store total_results, so this answer
    // need not carry it.
    return ReadEntries(FXml.root(), "item_cats", FItems, static_cast<std::string I::*>(nullptr),
                       [this](const platform::XmlNode& entry, I& item) {
                           return ReadFields(entry, FFieldNames, item, Fields);
                       });
}

void TTaobao_Itemcats::ClearItems()
{
    // Cleared before reading, so records past this answer's entries are empty rather than left
    // over.
    FItems.fill(Tb_Itemcats_Info{});
}
