local t={
		['1'] = {
		['id'] = 1,
		['goods'] = "2&1002&10;2&1003&5;1&2&10000",
		['prePrice'] = 200,
		['nowPrice'] = 100,
		['priceType'] = 1,
		['timesLimit'] = 2,
		['subtitle'] = "超值礼包1",
	};
		['2'] = {
		['id'] = 2,
		['goods'] = "2&1002&20;2&1003&5;1&2&20000;2&1008&2",
		['prePrice'] = 400,
		['nowPrice'] = 200,
		['priceType'] = 1,
		['timesLimit'] = 3,
		['subtitle'] = "超值礼包2",
	};
		['3'] = {
		['id'] = 3,
		['goods'] = "2&1002&30;2&1003&5",
		['prePrice'] = 600,
		['nowPrice'] = 300,
		['priceType'] = 1,
		['timesLimit'] = 1,
		['subtitle'] = "超值礼包3",
	};
		['4'] = {
		['id'] = 4,
		['goods'] = "2&1002&40;2&1003&5;1&2&40000",
		['prePrice'] = 800,
		['nowPrice'] = 400,
		['priceType'] = 1,
		['timesLimit'] = 2,
		['subtitle'] = "超值礼包4",
	};
		['5'] = {
		['id'] = 5,
		['goods'] = "2&1002&50;2&1003&5;1&2&50000;2&1008&5",
		['prePrice'] = 1000,
		['nowPrice'] = 500,
		['priceType'] = 1,
		['timesLimit'] = 3,
		['subtitle'] = "超值礼包5",
	};
		['6'] = {
		['id'] = 6,
		['goods'] = "2&1002&60;2&1003&5",
		['prePrice'] = 1200,
		['nowPrice'] = 600,
		['priceType'] = 1,
		['timesLimit'] = 1,
		['subtitle'] = "超值礼包6",
	};
		['7'] = {
		['id'] = 7,
		['goods'] = "2&1002&70;2&1003&5;1&2&70000",
		['prePrice'] = 1400,
		['nowPrice'] = 700,
		['priceType'] = 1,
		['timesLimit'] = 2,
		['subtitle'] = "超值礼包7",
	};
		['8'] = {
		['id'] = 8,
		['goods'] = "2&1002&80;2&1003&5;1&2&80000;2&1008&8",
		['prePrice'] = 1600,
		['nowPrice'] = 800,
		['priceType'] = 1,
		['timesLimit'] = 3,
		['subtitle'] = "超值礼包8",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "DiscountShopConfig") .. tostring(key)) end})
return t