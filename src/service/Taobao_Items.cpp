/*
 * Searches items. GetItems keeps the conditions and element names, checks the conditions, fills
 * empty names from a table of 41 defaults and runs the shared request. ParseResponse then reads
 * each child of "items" into the fixed result array and copies the root's total into every filled
 * record. The request asks for 39 fields. Reading takes 38 of them straight from an entry, plus
 * city and state from inside its location element. RequestUrl builds the same URL without sending
 * it.
 */
#include "service/Taobao_Items.h"

#include "service/FieldTable.h"

#include <exception>

namespace {

using I = Tb_Items_Info;

// city and state get defaults too, though they never appear in the fields parameter; their names
// are the children looked up inside location.
constexpr std::array<FieldDef<I>, 41> Defaults = {{
    {&I::cid, "cid"},
    {&I::num, "num"},
    {&I::city, "city"},
    {&I::desc, "desc"},
    {&I::nick, "nick"},
    {&I::state, "state"},
    {&I::title, "title"},
    {&I::type, "type"},
    {&I::is_ex, "is_ex"},
    {&I::is_3D, "is_3D"},
    {&I::price, "price"},
    {&I::props, "props"},
    {&I::volume, "volume"},
    {&I::ems_fee, "ems_fee"},
    {&I::num_iid, "num_iid"},
    {&I::pic_url, "pic_url"},
    {&I::location, "location"},
    {&I::modified, "modified"},
    {&I::post_fee, "post_fee"},
    {&I::list_time, "list_time"},
    {&I::is_taobao, "is_taobao"},
    {&I::is_timing, "is_timing"},
    {&I::input_str, "input_str"},
    {&I::detail_url, "detail_url"},
    {&I::input_pids, "input_pids"},
    {&I::is_virtual, "is_virtual"},
    {&I::postage_id, "postage_id"},
    {&I::valid_thru, "valid_thru"},
    {&I::one_station, "one_station"},
    {&I::delist_time, "delist_time"},
    {&I::seller_cids, "seller_cids"},
    {&I::express_fee, "express_fee"},
    {&I::has_invoice, "has_invoice"},
    {&I::has_showcase, "has_showcase"},
    {&I::stuff_status, "stuff_status"},
    {&I::has_discount, "has_discount"},
    {&I::has_warranty, "has_warranty"},
    {&I::auction_point, "auction_point"},
    {&I::freight_payer, "freight_payer"},
    {&I::property_alias, "property_alias"},
    {&I::approve_status, "approve_status"},
}};

// The field list: city and state arrive inside "location", so only that is
// asked for; the list starts with volume.
constexpr std::array<std::string I::*, 39> FieldList = {
    &I::volume, &I::cid, &I::num, &I::desc,
    &I::nick, &I::title, &I::type, &I::is_ex,
    &I::is_3D, &I::price, &I::props, &I::ems_fee,
    &I::num_iid, &I::pic_url, &I::location, &I::modified,
    &I::post_fee, &I::list_time, &I::is_taobao, &I::is_timing,
    &I::input_str, &I::detail_url, &I::input_pids, &I::is_virtual,
    &I::postage_id, &I::valid_thru, &I::one_station, &I::delist_time,
    &I::seller_cids, &I::express_fee, &I::has_invoice, &I::has_showcase,
    &I::stuff_status, &I::has_discount, &I::has_warranty, &I::auction_point,
    &I::freight_payer, &I::property_alias, &I::approve_status,
};

// Fields read directly from an entry's children.
constexpr std::array<std::string I::*, 38> EntryFields = {
    &I::cid, &I::num, &I::desc, &I::nick,
    &I::title, &I::type, &I::is_ex, &I::is_3D,
    &I::price, &I::props, &I::volume, &I::ems_fee,
    &I::num_iid, &I::pic_url, &I::modified, &I::post_fee,
    &I::list_time, &I::is_taobao, &I::is_timing, &I::input_str,
    &I::detail_url, &I::input_pids, &I::is_virtual, &I::postage_id,
    &I::valid_thru, &I::one_station, &I::delist_time, &I::seller_cids,
    &I::express_fee, &I::has_invoice, &I::has_showcase, &I::stuff_status,
    &I::has_discount, &I::has_warranty, &I::auction_point, &I::freight_payer,
    &I::property_alias, &I::approve_status,
};

} // namespace

// ReadBody refuses an answer with no items element under the root before ParseResponse runs.
TTaobao_Items::TTaobao_Items() : TServiceClient("items") {}

TTaobao_Items::~TTaobao_Items() = default;

// Items is set only on success, and it points at the member array, so the next call overwrites
// what it shows.
bool TTaobao_Items::GetItems(const Tb_Items_Cond& Cond, const Tb_Items_Info& FieldNames, const ATb_Items_Info*& Items)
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

// The stamp comes from the client's clock, so two calls a second apart give different URLs.
std::string TTaobao_Items::RequestUrl(const Tb_Items_Cond& Cond, const Tb_Items_Info& FieldNames)
{
    FCond = Cond;
    FFieldNames = FieldNames;
    if (!CheckCond())
        return {};
    FillDefaults();
    return BuildRequestUrl();
}

bool TTaobao_Items::CheckCond() const
{
    // A search needs pid, the script and at least one of keyword, category or seller nicks;
    // prices, page and order alone are not enough.
    return !FCond.pid.empty() && !FCond.script_url.empty()
        && (!FCond.q.empty() || !FCond.cid.empty() || !FCond.nicks.empty());
}

void TTaobao_Items::FillDefaults()
{
    FillDefaultNames(FFieldNames, Defaults);
    // q and nicks are UTF-8 already; nothing to convert.
}

std::string TTaobao_Items::BuildRequestUrl()
{
    const Tb_Items_Cond& c = FCond;
    std::string query = "fields=" + JoinNames(FFieldNames, FieldList);
    // AddParam skips empty values, and encoding an empty text gives an empty text, so an absent q
    // adds nothing; q "ab" goes in as "%61%62".
    AddParam(query, "q", UrlEncodeBytes(c.q));
    AddParam(query, "nicks", UrlEncodeBytes(c.nicks));
    // The remaining values go in as given, without encoding.
    AddParam(query, "cid", c.cid);
    AddParam(query, "start_price", c.start_price);
    AddParam(query, "end_price", c.end_price);
    AddParam(query, "page_no", c.page_no);
    AddParam(query, "order_by", c.order_by);
    // The signature uses the raw texts in a fixed order, with empty ones adding nothing: q "tv"
    // and page_no "2" alone give "tv2".
    const std::string signInput = c.q + c.nicks + c.cid + c.start_price + c.end_price + c.page_no + c.order_by;
    return SignedUrl(c.script_url, std::move(query), c.pid, signInput);
}

bool TTaobao_Items::ParseResponse()
{
    ClearItems();
    // Passing &I::total_results makes ReadEntries require a total_results element under the root
    // and copy it into each filled record. Records past the last entry keep an empty total.
    return ReadEntries(FXml.root(), "items", FItems, &I::total_results,
                       [this](const platform::XmlNode& entry, I& item) {
                           if (!ReadFields(entry, FFieldNames, item, EntryFields))
                               return false;
                           // The container has a fixed name; the names inside it are the caller's.
                           const platform::XmlNode location = entry.child("location");
                           // A false from either read fails the entry and with it the whole
                           // answer, as with the direct fields.
                           return location.child(FFieldNames.city).text(item.city)
                               && location.child(FFieldNames.state).text(item.state);
                       });
}

void TTaobao_Items::ClearItems()
{
    // Runs before every read, so no record keeps values or a total from an earlier answer.
    FItems.fill(Tb_Items_Info{});
}
