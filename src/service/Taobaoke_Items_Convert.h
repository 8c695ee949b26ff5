// The affiliate link conversion (script "taobao/tbk_items_convert.php"):
// plain item ids in, affiliate click URLs out.
#pragma once

#include "service/ServiceClient.h"

#include <array>
#include <string>

struct Tbk_Items_Convert_Cond {
    std::string pid;
    std::string script_url;
    // Decimal ids, each followed by ",".
    std::string num_iids;
};

struct Tbk_Items_Convert_Info {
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

using ATbk_Items_Convert_Info = std::array<Tbk_Items_Convert_Info, 64>;

class TTaobaoke_Items_Convert final : public TServiceClient {
public:
    TTaobaoke_Items_Convert();
    ~TTaobaoke_Items_Convert() override;

    // On true, Items points at this client's array, valid until the next call.
    bool GetItems(const Tbk_Items_Convert_Cond& Cond, const Tbk_Items_Convert_Info& FieldNames,
                  const ATbk_Items_Convert_Info*& Items);
    // The URL GetItems would send now, without sending it; empty when the
    // conditions are incomplete.
    std::string RequestUrl(const Tbk_Items_Convert_Cond& Cond, const Tbk_Items_Convert_Info& FieldNames);

private:
    bool CheckCond() const;
    void FillDefaults();
    std::string BuildRequestUrl() override;
    bool ParseResponse() override;
    void ClearItems();

    Tbk_Items_Convert_Info FFieldNames;
    Tbk_Items_Convert_Cond FCond;
    ATbk_Items_Convert_Info FItems;
};
