/*
 * Builds the demo service's XML answers for four request kinds: category lookup, affiliate search,
 * plain item search and id conversion. Each public answer function first joins certain parameter
 * values in a fixed order into a signature input and passes it to rejectUnsigned, which checks
 * publisher id, stamp and signature. It then reads the requested field list and turns the
 * remaining parameters into a GoodsQuery, rejecting any malformed one with errorAnswer. Finally it
 * runs findGoods over the catalog and writes one element per requested field for each good. Every
 * answer carries a body and a short outcome text, and every error is an error_response holding a
 * code and a message.
 */
#include "demo/Answers.h"

#include "demo/Search.h"
#include "demo/Signature.h"

#include <algorithm>
#include <charconv>
#include <ctime>
#include <optional>

namespace demo {
namespace {

// Begins every body built here, including error answers.
constexpr std::string_view XmlDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n";

// Only the five XML special characters change, so markup in a value comes out as text. For
// example, "<p>" in a description becomes "&lt;p&gt;".
void appendEscaped(std::string& out, std::string_view text)
{
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c;
        }
    }
}

// The element name is written as given, and only the text is escaped.
void element(std::string& out, std::string_view name, std::string_view text)
{
    out += '<';
    out += name;
    out += '>';
    appendEscaped(out, text);
    out += "</";
    out += name;
    out += '>';
}

// Tells an absent parameter from one sent empty; answerTbkItems relies on that difference for
// keyword.
std::optional<std::string> param(const Params& params, const std::string& name)
{
    auto it = params.find(name);
    if (it == params.end())
        return std::nullopt;
    return it->second;
}

std::string paramOrEmpty(const Params& params, const std::string& name)
{
    return param(params, name).value_or(std::string());
}

// Splits at commas, trims blanks at both ends and drops empty pieces: " a, ,b," gives {"a","b"}
// and "" gives nothing. The <= lets the piece after the last comma be read.
std::vector<std::string> splitList(std::string_view text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view part = text.substr(start, end - start);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty())
            parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

template <typename Int>
std::optional<Int> parseInt(std::string_view text)
{
    Int value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "12x" fails, and so does out-of-range input, which
    // from_chars reports as an error. A leading '-' still parses for signed types.
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A non-negative amount with at most two decimals, in hundredths.
std::optional<std::int64_t> parseHundredths(std::string_view text)
{
    // "12.5" gives whole "12" and fraction "5", so 1200 + 50 = 1250; "12.05" gives 1205.
    const auto dot = text.find('.');
    const std::string_view whole = text.substr(0, dot);
    std::string_view fraction = dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // At most 12 whole digits keeps units * 100 well inside int64; ".5" and "1.234" fail here.
    if (whole.empty() || whole.size() > 12 || fraction.size() > 2)
        return std::nullopt;
    // A trailing dot such as "12." is rejected.
    if (dot != std::string_view::npos && fraction.empty())
        return std::nullopt;
    const auto units = parseInt<std::int64_t>(whole);
    // Rejects a sign on the whole part, such as "-5".
    if (!units || *units < 0)
        return std::nullopt;
    std::int64_t hundredths = 0;
    if (!fraction.empty()) {
        const auto f = parseInt<std::int64_t>(fraction);
        // Rejects a sign hidden in the fraction, such as "1.-5".
        if (!f || *f < 0)
            return std::nullopt;
        hundredths = fraction.size() == 1 ? *f * 10 : *f;
    }
    return *units * 100 + hundredths;
}

// Checks publisher id, stamp and signature; the error answer when one fails.
std::optional<Answer> rejectUnsigned(const ScriptContext& context, const Params& params, const std::string& signInput)
{
    const auto pid = param(params, "pid");
    // The order of the checks decides which error a request with several faults gets: pid, then
    // stamp, then signature.
    if (!pid || pid->empty())
        return errorAnswer(MissingPublisher, "Missing pid");
    if (std::find(context.publisherIds.begin(), context.publisherIds.end(), *pid) == context.publisherIds.end())
        return errorAnswer(InvalidPublisher, "Invalid pid");
    const auto stamp = param(params, "stamp");
    if (!stamp || stamp->empty())
        return errorAnswer(MissingStamp, "Missing stamp");
    const auto stampValue = parseInt<long long>(*stamp);
    // Only plain digits without leading zeros are accepted: "0" passes, but "0123" and "-1" are
    // invalid even though they parse.
    if (!stampValue || (*stamp)[0] == '-' || (stamp->size() > 1 && (*stamp)[0] == '0'))
        return errorAnswer(InvalidStamp, "Invalid stamp");
    // Absolute distance from the context's clock: with nowStamp 1000 and tolerance 600, stamps 400
    // through 1600 pass and 1700 fails.
    const long long distance = *stampValue > context.nowStamp ? *stampValue - context.nowStamp
                                                              : context.nowStamp - *stampValue;
    if (distance > context.stampTolerance)
        return errorAnswer(InvalidStamp, "Invalid stamp: too far from the service's clock");
    const auto sign = param(params, "sign");
    // The signature covers the pid, the stamp text exactly as sent and the joined values, and the
    // whole string must match.
    if (!sign || *sign != requestSignature(*pid, *stamp, signInput))
        return errorAnswer(InvalidSignature, "Invalid signature");
    return std::nullopt;
}

// Concatenates without separators; an empty value adds nothing.
std::string joinValues(std::initializer_list<std::string> values)
{
    std::string out;
    for (const std::string& value : values)
        out += value;
    return out;
}

// Formats seconds as UTC "YYYY-MM-DD HH:MM:SS", using each platform's reentrant gmtime.
std::string dateText(std::int64_t seconds)
{
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
#ifdef _WIN32
    gmtime_s(&tm, &t);
#else
    gmtime_r(&t, &tm);
#endif
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
    return buffer;
}

// The affiliate record of a good, as search and link conversion send it;
// false for a name it does not know (the element is then left out).
bool affiliateField(const ScriptContext& context, const Good& good, std::string_view name,
                    const std::vector<std::string>& words, std::string& out)
{
    const Catalog& catalog = context.catalog;
    const Seller& seller = catalog.sellers()[good.seller];
    std::string value;
    // An unknown name returns false before anything is written, so out is unchanged.
    if (name == "nick") value = seller.nick;
    else if (name == "title") value = words.empty() ? good.title : highlightTitle(good.title, words);
    else if (name == "price") value = priceText(good.priceCents);
    else if (name == "pic_url") value = goodPictureUrl(context.baseUrl, good);
    else if (name == "num_iid") value = std::to_string(good.numIid);
    else if (name == "click_url") value = itemPageUrl(context.baseUrl, good);
    else if (name == "commission") value = priceText(good.commissionCents());
    else if (name == "commission_num") value = std::to_string(good.commissionNum);
    else if (name == "commission_rate") value = std::to_string(good.commissionRateBp) + ".00";
    else if (name == "commission_volume") value = priceText(good.commissionVolumeCents());
    else if (name == "shop_click_url") value = shopPageUrl(context.baseUrl, good.seller);
    else if (name == "seller_credit_score") value = std::to_string(seller.credit);
    else if (name == "item_location") value = locationText(seller);
    else if (name == "volume") value = std::to_string(good.volume);
    else return false;
    element(out, name, value);
    return true;
}

// The plain item record of a good; "location" holds city and state.
bool itemField(const ScriptContext& context, const Good& good, std::string_view name, std::string& out)
{
    const Catalog& catalog = context.catalog;
    const Seller& seller = catalog.sellers()[good.seller];
    // "location" is the one nested field, with city and state elements inside it.
    if (name == "location") {
        out += "<location>";
        element(out, "city", seller.city);
        element(out, "state", seller.state);
        out += "</location>";
        return true;
    }
    // Fields that hold the same value for every good; they are checked before the per-good names.
    static const std::pair<std::string_view, std::string_view> fixed[] = {
        {"type", "fixed"}, {"is_ex", "true"}, {"is_3D", "false"}, {"ems_fee", "20.00"}, {"post_fee", "10.00"},
        {"express_fee", "8.00"}, {"is_taobao", "true"}, {"is_timing", "false"}, {"input_str", ""},
        {"input_pids", ""}, {"is_virtual", "false"}, {"postage_id", "0"}, {"valid_thru", "14"},
        {"one_station", "false"}, {"seller_cids", ""}, {"has_invoice", "false"}, {"stuff_status", "new"},
        {"has_discount", "false"}, {"has_warranty", "false"}, {"auction_point", "0"}, {"freight_payer", "buyer"},
        {"property_alias", ""}, {"approve_status", "onsale"},
    };
    for (const auto& [fixedName, value] : fixed) {
        if (name == fixedName) {
            element(out, name, value);
            return true;
        }
    }
    std::string value;
    if (name == "cid") value = std::to_string(good.cid);
    else if (name == "num") value = std::to_string(good.stock);
    else if (name == "desc") value = "<p>" + good.title + "</p><p>本店所有商品均为正品，欢迎选购。</p>";
    else if (name == "nick") value = seller.nick;
    else if (name == "title") value = good.title;
    else if (name == "price") value = priceText(good.priceCents);
    else if (name == "props") value = "20000:" + std::to_string(good.cid) + ";1627207:28341";
    else if (name == "volume") value = std::to_string(good.volume);
    else if (name == "num_iid") value = std::to_string(good.numIid);
    else if (name == "pic_url") value = goodPictureUrl(context.baseUrl, good);
    else if (name == "modified") value = dateText(good.listTime + 3600);
    else if (name == "list_time") value = dateText(good.listTime);
    else if (name == "delist_time") value = dateText(good.listTime + 14 * 86400);
    else if (name == "detail_url") value = itemPageUrl(context.baseUrl, good);
    else if (name == "has_showcase") value = good.volume > 100 ? "true" : "false";
    else return false;
    element(out, name, value);
    return true;
}

// An empty sort keeps catalog order, and an unknown key gives nullopt, which answerTbkItems turns
// into "Invalid arguments:sort".
std::optional<GoodsOrder> sortOf(std::string_view key)
{
    if (key.empty()) return GoodsOrder::Catalog;
    if (key == "commissionVolume_desc") return GoodsOrder::CommissionVolumeDesc;
    if (key == "price_asc") return GoodsOrder::PriceAsc;
    if (key == "price_desc") return GoodsOrder::PriceDesc;
    if (key == "credit_desc") return GoodsOrder::CreditDesc;
    if (key == "commissionNum_desc") return GoodsOrder::CommissionNumDesc;
    return std::nullopt;
}

std::optional<GoodsOrder> orderByOf(std::string_view key)
{
    if (key.empty()) return GoodsOrder::Catalog;
    // A bare order_by key takes a default direction: "volume" sorts descending and "price"
    // ascending.
    if (key == "volume" || key == "volume:desc") return GoodsOrder::VolumeDesc;
    if (key == "volume:asc") return GoodsOrder::VolumeAsc;
    if (key == "price" || key == "price:asc") return GoodsOrder::PriceAsc;
    if (key == "price:desc") return GoodsOrder::PriceDesc;
    return std::nullopt;
}

Answer invalid(std::string_view name)
{
    // No space follows the colon, so the answer reads, for example, "Invalid arguments:sort".
    return errorAnswer(InvalidArguments, "Invalid arguments:" + std::string(name));
}

// Reads the optional integer, price and page parameters shared by the two
// searches; an error answer for a malformed one.
std::optional<Answer> readPriceAndPage(const Params& params, GoodsQuery& query)
{
    const std::string start = paramOrEmpty(params, "start_price");
    const std::string end = paramOrEmpty(params, "end_price");
    const std::string page = paramOrEmpty(params, "page_no");
    // An absent or empty parameter leaves the query's default bound or page in place.
    if (!start.empty()) {
        query.minPriceCents = parseHundredths(start);
        if (!query.minPriceCents)
            return invalid("start_price");
    }
    if (!end.empty()) {
        query.maxPriceCents = parseHundredths(end);
        if (!query.maxPriceCents)
            return invalid("end_price");
    }
    if (!page.empty()) {
        const auto number = parseInt<int>(page);
        // Pages count from 1, so "0" and "-2" are invalid.
        if (!number || *number < 1)
            return invalid("page_no");
        query.page = *number;
    }
    return std::nullopt;
}

std::optional<Answer> readCid(const Params& params, GoodsQuery& query)
{
    const std::string cid = paramOrEmpty(params, "cid");
    if (cid.empty())
        return std::nullopt;
    query.cid = parseInt<std::int32_t>(cid);
    // Negative cids are rejected, while 0 is accepted.
    if (!query.cid || *query.cid < 0)
        return invalid("cid");
    return std::nullopt;
}

std::optional<Answer> readFields(const Params& params, std::vector<std::string>& fields)
{
    const auto text = param(params, "fields");
    if (!text || text->empty())
        return errorAnswer(MissingArguments, "Missing required arguments:fields");
    // Duplicates are dropped and first-request order is kept, so "nick,title,nick" writes nick and
    // then title in each record.
    for (std::string& name : splitList(*text)) {
        if (std::find(fields.begin(), fields.end(), name) == fields.end())
            fields.push_back(std::move(name));
    }
    return std::nullopt;
}

Answer xmlAnswer(std::string body, std::string outcome)
{
    Answer answer;
    answer.body = std::move(body);
    answer.outcome = std::move(outcome);
    return answer;
}

std::string affiliateList(const ScriptContext& context, const std::vector<std::uint32_t>& goods,
                          const std::vector<std::string>& fields, const std::vector<std::string>& words)
{
    std::string out = "<taobaoke_items list=\"true\">";
    for (std::uint32_t index : goods) {
        out += "<taobaoke_item>";
        // Names affiliateField does not know are skipped without an error.
        for (const std::string& name : fields)
            affiliateField(context, context.catalog.goods()[index], name, words, out);
        out += "</taobaoke_item>";
    }
    out += "</taobaoke_items>";
    return out;
}

} // namespace

Answer errorAnswer(int code, std::string_view message)
{
    std::string body(XmlDeclaration);
    body += "<error_response>";
    // The outcome text repeats the code and message, for example "error 12 Invalid pid".
    element(body, "code", std::to_string(code));
    element(body, "msg", message);
    body += "</error_response>";
    return xmlAnswer(std::move(body), "error " + std::to_string(code) + " " + std::string(message));
}

std::string priceText(std::int64_t cents)
{
    // Assumes non-negative cents: 1250 gives "12.50" and 5 gives "0.05".
    std::string fraction = std::to_string(cents % 100);
    if (fraction.size() < 2)
        fraction.insert(0, "0");
    return std::to_string(cents / 100) + "." + fraction;
}

std::string locationText(const Seller& seller)
{
    // When the city is empty or equal to the state, the state is written alone; otherwise the
    // result is "state city".
    return seller.state == seller.city || seller.city.empty() ? seller.state : seller.state + " " + seller.city;
}

std::string goodPictureUrl(std::string_view baseUrl, const Good& good)
{
    // The base URL is joined without a separator, so it must end in '/'.
    return std::string(baseUrl) + "pics/" + std::to_string(good.numIid) + ".jpg";
}

std::string itemPageUrl(std::string_view baseUrl, const Good& good)
{
    return std::string(baseUrl) + "item/" + std::to_string(good.numIid) + ".html";
}

std::string shopPageUrl(std::string_view baseUrl, std::uint32_t seller)
{
    return std::string(baseUrl) + "shop/" + std::to_string(seller) + ".html";
}

int creditLevelOf(std::string_view name)
{
    static const char* const kinds[] = {"heart", "diamond", "crown", "goldencrown"};
    // A digit 1 through 5 followed by one of the four kinds gives level kind*5 + digit, from 1 to
    // 20: "1heart" gives 1, "5crown" gives 15 and "5goldencrown" gives 20. Anything else gives 0,
    // which callers treat as invalid.
    if (name.size() < 2 || name[0] < '1' || name[0] > '5')
        return 0;
    const std::string_view kind = name.substr(1);
    for (int k = 0; k < 4; ++k) {
        if (kind == kinds[k])
            return k * 5 + (name[0] - '0');
    }
    return 0;
}

Answer answerItemcats(const ScriptContext& context, const Params& params)
{
    const std::string cids = paramOrEmpty(params, "cids");
    const std::string parent = paramOrEmpty(params, "parent_cid");
    // The signature is checked before the field list or the required arguments, so a bad signature
    // hides any other fault.
    if (auto rejected = rejectUnsigned(context, params, joinValues({cids, parent})))
        return *rejected;
    std::vector<std::string> fields;
    if (auto rejected = readFields(params, fields))
        return *rejected;
    if (cids.empty() && parent.empty())
        return errorAnswer(MissingArguments, "Missing required arguments:cids or parent_cid");

    const Catalog& catalog = context.catalog;
    std::vector<const Category*> found;
    // When both are given, cids wins and parent_cid is ignored.
    if (!cids.empty()) {
        for (const std::string& text : splitList(cids)) {
            const auto cid = parseInt<std::int32_t>(text);
            // One malformed cid rejects the whole request, while a well-formed cid with no
            // category is just left out.
            if (!cid)
                return invalid("cids");
            if (const Category* category = catalog.findCategory(*cid))
                found.push_back(category);
        }
    } else {
        const auto parentCid = parseInt<std::int32_t>(parent);
        if (!parentCid || *parentCid < 0)
            return invalid("parent_cid");
        // Parent 0 means the top level. An unknown parent gives an empty list and an answer with
        // no categories, not an error.
        const Category* parentCategory = *parentCid == 0 ? nullptr : catalog.findCategory(*parentCid);
        const auto& children = *parentCid == 0 ? catalog.topLevel()
                               : parentCategory ? parentCategory->children
                                                : std::vector<std::uint32_t>();
        for (std::uint32_t index : children)
            found.push_back(&catalog.categories()[index]);
    }

    std::string body(XmlDeclaration);
    body += "<itemcats_get_response><item_cats list=\"true\">";
    for (const Category* category : found) {
        body += "<item_cat>";
        for (const std::string& name : fields) {
            // Output follows the order of the requested fields, and unknown names are skipped.
            if (name == "cid") element(body, name, std::to_string(category->cid));
            else if (name == "parent_cid") element(body, name, std::to_string(category->parentCid));
            else if (name == "name") element(body, name, category->name);
            else if (name == "is_parent") element(body, name, category->children.empty() ? "false" : "true");
            else if (name == "status") element(body, name, "normal");
            else if (name == "sort_order") element(body, name, std::to_string(category->sortOrder));
        }
        body += "</item_cat>";
    }
    body += "</item_cats></itemcats_get_response>";
    return xmlAnswer(std::move(body), "ok " + std::to_string(found.size()) + " categories");
}

Answer answerTbkItems(const ScriptContext& context, const Params& params)
{
    // A keyword equal to "keyword" is not sent but signed.
    const std::string keyword = param(params, "keyword").value_or("keyword");
    const std::string cid = paramOrEmpty(params, "cid");
    // Fifteen values in a fixed order that the client must sign the same way; absent ones add
    // nothing.
    const std::string signInput = joinValues({
        cid, paramOrEmpty(params, "area"), paramOrEmpty(params, "sort"), keyword, paramOrEmpty(params, "page_no"),
        paramOrEmpty(params, "auto_send"), paramOrEmpty(params, "end_price"), paramOrEmpty(params, "guarantee"),
        paramOrEmpty(params, "end_credit"), paramOrEmpty(params, "start_price"), paramOrEmpty(params, "start_credit"),
        paramOrEmpty(params, "end_commissionNum"), paramOrEmpty(params, "end_commissionRate"),
        paramOrEmpty(params, "start_commissionNum"), paramOrEmpty(params, "start_commissionRate"),
    });
    if (auto rejected = rejectUnsigned(context, params, signInput))
        return *rejected;
    std::vector<std::string> fields;
    if (auto rejected = readFields(params, fields))
        return *rejected;
    if (cid.empty() && keyword.empty())
        return errorAnswer(MissingArguments, "Missing required arguments:cid or keyword");

    GoodsQuery query;
    if (auto rejected = readCid(params, query))
        return *rejected;
    if (auto rejected = readPriceAndPage(params, query))
        return *rejected;
    query.words = searchWords(keyword);
    query.places = splitList(paramOrEmpty(params, "area"));
    const auto order = sortOf(paramOrEmpty(params, "sort"));
    if (!order)
        return invalid("sort");
    query.order = *order;
    for (const char* name : {"start_credit", "end_credit"}) {
        const std::string text = paramOrEmpty(params, name);
        if (text.empty())
            continue;
        const int level = creditLevelOf(text);
        if (level == 0)
            return invalid(name);
        (std::string_view(name) == "start_credit" ? query.minCredit : query.maxCredit) = level;
    }
    const std::string guarantee = paramOrEmpty(params, "guarantee");
    // Anything other than absent, "true" or "false" is rejected; absent means no guarantee filter.
    if (guarantee != "" && guarantee != "true" && guarantee != "false")
        return invalid("guarantee");
    query.guaranteeOnly = guarantee == "true";
    struct Bound {
        const char* name;
        std::optional<long long>* target;
    };
    // Commission counts are taken as whole integers and may be negative.
    for (const Bound& bound : {Bound{"start_commissionNum", &query.minCommissionNum},
                               Bound{"end_commissionNum", &query.maxCommissionNum}}) {
        const std::string text = paramOrEmpty(params, bound.name);
        if (text.empty())
            continue;
        *bound.target = parseInt<long long>(text);
        if (!*bound.target)
            return invalid(bound.name);
    }
    for (const Bound& bound : {Bound{"start_commissionRate", &query.minCommissionRateBp},
                               Bound{"end_commissionRate", &query.maxCommissionRateBp}}) {
        const std::string text = paramOrEmpty(params, bound.name);
        if (text.empty())
            continue;
        // Rates use the amount format and then drop the hundredths: "12.75" gives 1275 and then
        // 12.
        const auto hundredths = parseHundredths(text);
        if (!hundredths)
            return invalid(bound.name);
        *bound.target = *hundredths / 100;
    }

    // The page holds indices into catalog.goods(), and total counts every match, so the outcome
    // reads, for example, "ok 40 of 18652 goods".
    const GoodsPage page = findGoods(context.catalog, query);
    std::string body(XmlDeclaration);
    body += "<taobaoke_items_get_response>";
    // The search words go along so that titles come back highlighted.
    body += affiliateList(context, page.goods, fields, query.words);
    element(body, "total_results", std::to_string(page.total));
    body += "</taobaoke_items_get_response>";
    return xmlAnswer(std::move(body),
                     "ok " + std::to_string(page.goods.size()) + " of " + std::to_string(page.total) + " goods");
}

Answer answerTbItems(const ScriptContext& context, const Params& params)
{
    const std::string q = paramOrEmpty(params, "q");
    const std::string nicks = paramOrEmpty(params, "nicks");
    const std::string cid = paramOrEmpty(params, "cid");
    const std::string orderBy = paramOrEmpty(params, "order_by");
    // Seven values in this order form the signature input for the plain item search.
    const std::string signInput = joinValues({q, nicks, cid, paramOrEmpty(params, "start_price"),
                                              paramOrEmpty(params, "end_price"), paramOrEmpty(params, "page_no"),
                                              orderBy});
    if (auto rejected = rejectUnsigned(context, params, signInput))
        return *rejected;
    std::vector<std::string> fields;
    if (auto rejected = readFields(params, fields))
        return *rejected;
    if (q.empty() && nicks.empty() && cid.empty())
        return errorAnswer(MissingArguments, "Missing required arguments:q, cid or nicks");

    GoodsQuery query;
    if (auto rejected = readCid(params, query))
        return *rejected;
    if (auto rejected = readPriceAndPage(params, query))
        return *rejected;
    query.words = searchWords(q);
    query.nicks = splitList(nicks);
    // A nicks value made only of commas and blanks is rejected instead of being treated as absent.
    if (!nicks.empty() && query.nicks.empty())
        return invalid("nicks");
    const auto order = orderByOf(orderBy);
    if (!order)
        return invalid("order_by");
    query.order = *order;

    const GoodsPage page = findGoods(context.catalog, query);
    std::string body(XmlDeclaration);
    body += "<items_get_response><items list=\"true\">";
    for (std::uint32_t index : page.goods) {
        body += "<item>";
        for (const std::string& name : fields)
            itemField(context, context.catalog.goods()[index], name, body);
        body += "</item>";
    }
    body += "</items>";
    element(body, "total_results", std::to_string(page.total));
    body += "</items_get_response>";
    return xmlAnswer(std::move(body),
                     "ok " + std::to_string(page.goods.size()) + " of " + std::to_string(page.total) + " goods");
}

Answer answerItemsConvert(const ScriptContext& context, const Params& params)
{
    const std::string ids = paramOrEmpty(params, "num_iids");
    // Only the id list is signed here.
    if (auto rejected = rejectUnsigned(context, params, ids))
        return *rejected;
    std::vector<std::string> fields;
    if (auto rejected = readFields(params, fields))
        return *rejected;
    if (ids.empty())
        return errorAnswer(MissingArguments, "Missing required arguments:num_iids");
    const std::vector<std::string> list = splitList(ids);
    // Too many ids are rejected before any is parsed.
    if (list.size() > PageSize)
        return invalid("num_iids");
    std::vector<std::uint32_t> converted;
    for (const std::string& text : list) {
        // One malformed id rejects the whole request. Unknown ids are dropped, duplicates are each
        // converted, and total_results counts only the goods found.
        const auto id = parseInt<std::uint64_t>(text);
        if (!id)
            return invalid("num_iids");
        if (const Good* good = context.catalog.findGood(*id))
            converted.push_back(context.catalog.goodIndex(*good));
    }
    std::string body(XmlDeclaration);
    body += "<taobaoke_items_convert_response>";
    // No words are passed, so converted titles are not highlighted.
    body += affiliateList(context, converted, fields, {});
    element(body, "total_results", std::to_string(converted.size()));
    body += "</taobaoke_items_convert_response>";
    return xmlAnswer(std::move(body),
                     "ok " + std::to_string(converted.size()) + " of " + std::to_string(list.size()) + " ids");
}

} // namespace demo
