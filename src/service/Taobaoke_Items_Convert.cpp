/*
 * Converts plain item ids into affiliate item entries. GetItems stores the conditions and field
 * names, requires a pid, a script URL and ids, fills in default names, and lets the base class
 * send the request and parse the answer into FItems. RequestUrl returns the same URL without
 * sending it. Parsing walks the "taobaoke_items" element with the same Fields order that builds
 * the "fields" parameter.
 */
#include "service/Taobaoke_Items_Convert.h"

#include "service/FieldTable.h"

#include <exception>

namespace {

using I = Tbk_Items_Convert_Info;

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

// One member order serves both the "fields" list and the reading of entries, so a change here
// keeps the two in step.
constexpr std::array<std::string I::*, 14> Fields = {
    &I::nick,           &I::title,           &I::price,          &I::pic_url,
    &I::num_iid,        &I::click_url,       &I::commission,     &I::commission_num,
    &I::commission_rate, &I::commission_volume, &I::shop_click_url, &I::seller_credit_score,
    &I::item_location,  &I::volume,
};

} // namespace

TTaobaoke_Items_Convert::TTaobaoke_Items_Convert() : TServiceClient("total_results") {}

TTaobaoke_Items_Convert::~TTaobaoke_Items_Convert() = default;

bool TTaobaoke_Items_Convert::GetItems(const Tbk_Items_Convert_Cond& Cond, const Tbk_Items_Convert_Info& FieldNames,
                                       const ATbk_Items_Convert_Info*& Items)
{
    // Exceptions become false, and Items is set only after a successful request.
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

std::string TTaobaoke_Items_Convert::RequestUrl(const Tbk_Items_Convert_Cond& Cond,
                                                const Tbk_Items_Convert_Info& FieldNames)
{
    FCond = Cond;
    FFieldNames = FieldNames;
    if (!CheckCond())
        return {};
    FillDefaults();
    return BuildRequestUrl();
}

bool TTaobaoke_Items_Convert::CheckCond() const
{
    // All three must be non-empty. The id list, e.g. "123,456,", is not checked for form.
    return !FCond.pid.empty() && !FCond.script_url.empty() && !FCond.num_iids.empty();
}

void TTaobaoke_Items_Convert::FillDefaults()
{
    FillDefaultNames(FFieldNames, Defaults);
}

std::string TTaobaoke_Items_Convert::BuildRequestUrl()
{
    // Unlike the other clients, the id list follows the stamp and the pid.
    const std::string stamp = GetStamp();
    // The stamp is read once and used in both the URL and the signature, so the two always match.
    // The URL is built by hand, with the pid and ids appended as given, without encoding.
    std::string url = FCond.script_url;
    url += "?fields=";
    url += JoinNames(FFieldNames, Fields);
    url += "&stamp=" + stamp;
    url += "&pid=" + FCond.pid;
    url += "&num_iids=" + FCond.num_iids;
    url += "&sign=" + RequestSignature(FCond.pid, stamp, FCond.num_iids);
    return url;
}

bool TTaobaoke_Items_Convert::ParseResponse()
{
    // Cleared first so that a shorter answer leaves no entries from a previous conversion.
    ClearItems();
    return ReadEntries(FXml.root(), "taobaoke_items", FItems, &I::total_results,
                       [this](const platform::XmlNode& entry, I& item) {
                           return ReadFields(entry, FFieldNames, item, Fields);
                       });
}

void TTaobaoke_Items_Convert::ClearItems()
{
    FItems.fill(Tbk_Items_Convert_Info{});
}
