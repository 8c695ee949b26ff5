/*
 * Runs the affiliate item search. GetItems copies the conditions and wanted field names into the
 * client, checks them, fills in default names, and has the base class send the request, which
 * calls BuildRequestUrl and then ParseResponse. RequestUrl stops once the URL is built, and
 * ReadAnswer skips the request and only parses a given body. The Fields table fixes one member
 * order, used both for the "fields" parameter and for reading each entry, so the two stay in step.
 * Results live in FItems and are valid only until the next call.
 */
#include "service/Taobaoke_Items.h"

#include "service/FieldTable.h"

#include <exception>

namespace {

using I = Tbk_Items_Info;

// Each member is paired with its default request name for FillDefaultNames. total_results is not
// among them because ReadEntries reads it separately from the entries.
constexpr std::array<FieldDef<I>, 14> Defaults = {{
    {&I::nick, "nick"},
    {&I::title, "title"},
    {&I::price, "price"},
    {&I::pic_url, "pic_url"},
    {&I::num_iid, "num_iid"},
    {&I::click_url, "click_url"},
    {&I::commission, "commission"},
    {&I::commission_num, "commission_num"},
    {&I::commission_rate, "commission_rate"},
    {&I::commission_volume, "commission_volume"},
    {&I::shop_click_url, "shop_click_url"},
    {&I::seller_credit_score, "seller_credit_score"},
    {&I::item_location, "item_location"},
    {&I::volume, "volume"},
}};

// The field list and the fields read from each entry.
constexpr std::array<std::string I::*, 14> Fields = {
    &I::nick,           &I::title,           &I::price,          &I::pic_url,
    &I::num_iid,        &I::click_url,       &I::commission,     &I::commission_num,
    &I::commission_rate, &I::commission_volume, &I::shop_click_url, &I::seller_credit_score,
    &I::item_location,  &I::volume,
};

} // namespace

TTaobaoke_Items::TTaobaoke_Items() : TServiceClient("total_results") {}

TTaobaoke_Items::~TTaobaoke_Items() = default;

bool TTaobaoke_Items::GetItems(const Tbk_Items_Cond& Cond, const Tbk_Items_Info& FieldNames,
                               const ATbk_Items_Info*& Items)
{
    // Any exception from copying, building or parsing becomes false. Items is written only on
    // success, so on false it keeps whatever value it had.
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

// This is not wrapped in try, so exceptions reach the caller. FCond and FFieldNames stay
// overwritten even when the check fails.
std::string TTaobaoke_Items::RequestUrl(const Tbk_Items_Cond& Cond, const Tbk_Items_Info& FieldNames)
{
    FCond = Cond;
    FFieldNames = FieldNames;
    if (!CheckCond())
        return {};
    FillDefaults();
    return BuildRequestUrl();
}

// There is no condition check here and FCond is not touched, because only the field names matter
// for reading a body.
bool TTaobaoke_Items::ReadAnswer(std::string_view Body, const Tbk_Items_Info& FieldNames,
                                 const ATbk_Items_Info*& Items)
{
    try {
        FFieldNames = FieldNames;
        FillDefaults();
        if (!ReadBody(Body))
            return false;
        Items = &FItems;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TTaobaoke_Items::CheckCond() const
{
    // Needs the pid and the script URL plus at least one of cid or keyword. For example, a keyword
    // with no cid passes, while an empty cid with an empty keyword fails.
    return !FCond.pid.empty() && !FCond.script_url.empty() && (!FCond.cid.empty() || !FCond.keyword.empty());
}

void TTaobaoke_Items::FillDefaults()
{
    FillDefaultNames(FFieldNames, Defaults);
    // area and keyword are UTF-8 already; nothing to convert.
}

std::string TTaobaoke_Items::BuildRequestUrl()
{
    const Tbk_Items_Cond& c = FCond;
    std::string query = "fields=" + JoinNames(FFieldNames, Fields);
    AddParam(query, "cid", c.cid);
    AddParam(query, "auto_send", c.auto_send);
    AddParam(query, "area", UrlEncodeBytes(c.area));
    AddParam(query, "sort", c.sort);
    AddParam(query, "start_commissionNum", c.start_commissionNum);
    AddParam(query, "end_commissionNum", c.end_commissionNum);
    AddParam(query, "start_commissionRate", c.start_commissionRate);
    AddParam(query, "end_commissionRate", c.end_commissionRate);
    // The keyword goes out even when empty; only the literal text "keyword"
    // is left out.
    if (c.keyword != "keyword")
        query += "&keyword=" + UrlEncodeBytes(c.keyword);
    AddParam(query, "start_price", c.start_price);
    AddParam(query, "end_price", c.end_price);
    AddParam(query, "page_no", c.page_no);
    AddParam(query, "start_credit", c.start_credit);
    AddParam(query, "end_credit", c.end_credit);
    AddParam(query, "guarantee", c.guarantee);

    // The signature covers the raw, unencoded values in this fixed order, which differs from the
    // query order. Adding or reordering a part here changes the signature.
    const std::string signInput = c.cid + c.area + c.sort + c.keyword + c.page_no + c.auto_send + c.end_price
        + c.guarantee + c.end_credit + c.start_price + c.start_credit + c.end_commissionNum + c.end_commissionRate
        + c.start_commissionNum + c.start_commissionRate;
    return SignedUrl(c.script_url, std::move(query), c.pid, signInput);
}

bool TTaobaoke_Items::ParseResponse()
{
    // Cleared first so that slots past the new answer's last entry don't keep items from an
    // earlier page.
    ClearItems();
    return ReadEntries(FXml.root(), "taobaoke_items", FItems, &I::total_results,
                       [this](const platform::XmlNode& entry, I& item) {
                           return ReadFields(entry, FFieldNames, item, Fields);
                       });
}

void TTaobaoke_Items::ClearItems()
{
    // Resets all 64 slots to empty strings.
    FItems.fill(Tbk_Items_Info{});
}
