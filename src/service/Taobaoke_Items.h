// The affiliate item search (script "taobao/tbk_items.php"), the tables that
// turn the search bar's choices into parameter values, and the service
// addresses and publisher id every service client is called with.
#pragma once

#include "config/BuildSettings.h"
#include "service/ServiceClient.h"

#include <array>
#include <string>
#include <string_view>

// Base URL of the service in use, ending in "/". Start-up may switch it to
// FallbackServerUrl once, before any client is called.
inline std::string ServerBaseUrl = QINGYOU_SERVER_BASE_URL;
inline const std::string FallbackServerUrl = QINGYOU_FALLBACK_SERVER_URL;
// "mm_" + account digits + "_0_0".
inline const std::string PublisherId = QINGYOU_PUBLISHER_ID;

struct Tbk_Items_Cond {
    std::string cid;
    std::string pid;
    std::string auto_send;
    std::string area;
    std::string script_url;
    std::string sort;
    std::string start_commissionNum;
    std::string end_commissionNum;
    std::string start_commissionRate;
    std::string end_commissionRate;
    std::string keyword;
    std::string start_price;
    std::string end_price;
    std::string page_no;
    std::string start_credit;
    std::string end_credit;
    std::string guarantee;
};

struct Tbk_Items_Info {
    std::string nick;
    std::string title;
    std::string price;
    std::string total_results;
    std::string pic_url;
    std::string num_iid;
    std::string click_url;
    std::string commission;
    std::string commission_num;
    std::string commission_rate;
    std::string commission_volume;
    std::string shop_click_url;
    std::string seller_credit_score;
    std::string item_location;
    std::string volume;
};

using ATbk_Items_Info = std::array<Tbk_Items_Info, 64>;

class TTaobaoke_Items final : public TServiceClient {
public:
    TTaobaoke_Items();
    ~TTaobaoke_Items() override;

    // On true, Items points at this client's array, valid until the next call.
    bool GetItems(const Tbk_Items_Cond& Cond, const Tbk_Items_Info& FieldNames, const ATbk_Items_Info*& Items);
    // The URL GetItems would send now for these conditions, without sending
    // it; empty when the conditions are incomplete.
    std::string RequestUrl(const Tbk_Items_Cond& Cond, const Tbk_Items_Info& FieldNames);
    // Reads an answer body as GetItems would after fetching it.
    bool ReadAnswer(std::string_view Body, const Tbk_Items_Info& FieldNames, const ATbk_Items_Info*& Items);

private:
    bool CheckCond() const;
    void FillDefaults();
    std::string BuildRequestUrl() override;
    bool ParseResponse() override;
    void ClearItems();

    Tbk_Items_Info FFieldNames;
    Tbk_Items_Cond FCond;
    ATbk_Items_Info FItems;
};

// Sort box position -> sort parameter.
inline constexpr std::array<std::string_view, 5> SortKeys = {
    "commissionVolume_desc", "price_asc", "price_desc", "credit_desc", "commissionNum_desc",
};

// Credit box position -> credit parameter.
inline constexpr std::array<std::string_view, 20> CreditLevels = {
    "1heart",       "2heart",       "3heart",       "4heart",       "5heart",
    "1diamond",     "2diamond",     "3diamond",     "4diamond",     "5diamond",
    "1crown",       "2crown",       "3crown",       "4crown",       "5crown",
    "1goldencrown", "2goldencrown", "3goldencrown", "4goldencrown", "5goldencrown",
};

// Picture of seller credit level n at index n - 1.
inline constexpr std::array<std::string_view, 20> CreditImages = {
    "b_red_1.gif",   "b_red_2.gif",   "b_red_3.gif",   "b_red_4.gif",   "b_red_5.gif",
    "s_blue_1.gif",  "s_blue_2.gif",  "s_blue_3.gif",  "s_blue_4.gif",  "s_blue_5.gif",
    "s_cap_1.gif",   "s_cap_2.gif",   "s_cap_3.gif",   "s_cap_4.gif",   "s_cap_5.gif",
    "s_crown_1.gif", "s_crown_2.gif", "s_crown_3.gif", "s_crown_4.gif", "s_crown_5.gif",
};

// Area box position -> area parameter (empty: no area parameter). The box
// has 63 items; the last entry has none.
inline constexpr std::array<std::string_view, 64> AreaNames = {
    "",
    "江苏,浙江,上海",
    "广州,深圳,中山,珠海,佛山,东莞,惠州",
    "香港,澳门,台湾",
    "美国,英国,法国,瑞士,澳洲,新西兰,加拿大,奥地利,韩国,日本,德国,意大利,西班牙,俄罗斯,泰国,印度,荷兰,新加坡,其它国家",
    "北京", "香港", "上海", "杭州", "广州", "深圳", "南京", "武汉", "天津", "成都",
    "哈尔滨", "重庆", "宁波", "无锡", "济南", "苏州", "温州", "青岛", "沈阳", "福州",
    "西安", "长沙", "合肥", "南宁", "南昌", "郑州", "厦门", "大连", "常州", "石家庄",
    "东莞",
    "安徽", "福建", "甘肃", "广东", "广西", "贵州", "海南", "河北", "黑龙江", "河南",
    "湖北", "湖南", "江苏", "江西", "吉林", "辽宁", "内蒙古", "宁夏", "青海", "山东",
    "山西", "陕西", "四川", "新疆", "西藏", "云南", "浙江",
    "",
};
