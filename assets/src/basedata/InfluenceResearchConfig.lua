local t={
		['1'] = {
		['id'] = 1,
		['needMoney'] = 10000,
		['addValue'] = 10,
		['addExp'] = 10,
		['addContribution'] = 5,
		['moneyType'] = 2,
		['name'] = "金币研究",
	};
		['2'] = {
		['id'] = 2,
		['needMoney'] = 50,
		['addValue'] = 30,
		['addExp'] = 30,
		['addContribution'] = 15,
		['moneyType'] = 1,
		['name'] = "钻石研究",
	};
		['3'] = {
		['id'] = 3,
		['needMoney'] = 200,
		['addValue'] = 100,
		['addExp'] = 100,
		['addContribution'] = 50,
		['moneyType'] = 1,
		['name'] = "高级研究",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "InfluenceResearchConfig") .. tostring(key)) end})
return t