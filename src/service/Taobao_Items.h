// The plain item search (script "taobao/tb_items.php"): items by query
// words, seller nicks or category, one page at a time.
#pragma once

#include "service/ServiceClient.h"

#include <array>
#include <string>

struct Tb_Items_Cond {
    std::string pid;
    std::string script_url;
    std::string q;
    std::string nicks;
    std::string cid;
    std::string start_price;
    std::string end_price;
    std::string page_no;
    std::string order_by;
};

struct Tb_Items_Info {
    std::string cid;
    std::string num;
    std::string city;  // inside the entry's "location"
    std::string desc;
    std::string nick;
    std::string state; // inside the entry's "location"
    std::string title;
    std::string type;
    std::string is_ex;
    std::string is_3D;
    std::string price;
    std::string props;
    std::string total_results;
    std::string volume;
    std::string ems_fee;
    std::string num_iid;
    std::string pic_url;
    std::string location; // only named in the field list, never filled
    std::string modified;
    std::string post_fee;
    std::string list_time;
    std::string is_taobao;
    std::string is_timing;
    std::string input_str;
    std::string detail_url;
    std::string input_pids;
    std::string is_virtual;
    std::string postage_id;
    std::string valid_thru;
    std::string one_station;
    std::string delist_time;
    std::string seller_cids;
    std::string express_fee;
    std::string has_invoice;
    std::string has_showcase;
    std::string stuff_status;
    std::string has_discount;
    std::string has_warranty;
    std::string auction_point;
    std::string freight_payer;
    std::string property_alias;
    std::string approve_status;
};

using ATb_Items_Info = std::array<Tb_Items_Info, 41>;

class TTaobao_Items final : public TServiceClient {
public:
    TTaobao_Items();
    ~TTaobao_Items() override;

    // On true, Items points at this client's array, valid until the next call.
    bool GetItems(const Tb_Items_Cond& Cond, const Tb_Items_Info& FieldNames, const ATb_Items_Info*& Items);
    // The URL GetItems would send now, without sending it; empty when the
    // conditions are incomplete.
    std::string RequestUrl(const Tb_Items_Cond& Cond, const Tb_Items_Info& FieldNames);

private:
    bool CheckCond() const;
    void FillDefaults();
    std::string BuildRequestUrl() override;
    bool ParseResponse() override;
    void ClearItems();

    Tb_Items_Info FFieldNames;
    Tb_Items_Cond FCond;
    ATb_Items_Info FItems;
};
