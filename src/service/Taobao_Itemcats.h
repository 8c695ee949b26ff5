// The category client (script "taobao/tb_itemcats.php"): categories by id or
// the children of one parent category.
#pragma once

#include "service/ServiceClient.h"

#include <array>
#include <string>

struct Tb_Itemcats_Cond {
    std::string pid;
    std::string script_url;
    std::string cids;
    std::string parent_cid;
};

struct Tb_Itemcats_Info {
    std::string cid;
    std::string name;
    std::string status;
    std::string is_parent;
    std::string sort_order;
    std::string parent_cid;
};

using ATb_Itemcats_Info = std::array<Tb_Itemcats_Info, 101>;

class TTaobao_Itemcats final : public TServiceClient {
public:
    TTaobao_Itemcats();
    ~TTaobao_Itemcats() override;

    // On true, Items points at this client's array, valid until the next call.
    bool GetItems(const Tb_Itemcats_Cond& Cond, const Tb_Itemcats_Info& FieldNames, const ATb_Itemcats_Info*& Items);
    // The URL GetItems would send now, without sending it; empty when the
    // conditions are incomplete.
    std::string RequestUrl(const Tb_Itemcats_Cond& Cond, const Tb_Itemcats_Info& FieldNames);

private:
    bool CheckCond() const;
    void FillDefaults();
    std::string BuildRequestUrl() override;
    bool ParseResponse() override;
    void ClearItems();

    Tb_Itemcats_Info FFieldNames;
    Tb_Itemcats_Cond FCond;
    ATb_Itemcats_Info FItems;
};
