local t={
		['1'] = {
		['id'] = 1,
		['requirementId'] = 100201,
		['award'] = "1&1&10;1&2&5000;2&1002&1;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值6元",
		['times'] = 2,
	};
		['2'] = {
		['id'] = 2,
		['requirementId'] = 100202,
		['award'] = "1&1&20;1&2&10000;2&1002&2;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值30元",
		['times'] = 3,
	};
		['3'] = {
		['id'] = 3,
		['requirementId'] = 100203,
		['award'] = "1&1&30;1&2&15000;2&1002&3;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值100元",
		['times'] = 1,
	};
		['4'] = {
		['id'] = 4,
		['requirementId'] = 100204,
		['award'] = "1&1&40;1&2&20000;2&1002&4;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值200元",
		['times'] = 2,
	};
		['5'] = {
		['id'] = 5,
		['requirementId'] = 100205,
		['award'] = "1&1&50;1&2&25000;2&1002&5;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值328元",
		['times'] = 3,
	};
		['6'] = {
		['id'] = 6,
		['requirementId'] = 100206,
		['award'] = "1&1&60;1&2&30000;2&1002&6;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值648元",
		['times'] = 1,
	};
		['7'] = {
		['id'] = 7,
		['requirementId'] = 100207,
		['award'] = "1&1&70;1&2&35000;2&1002&7;2&1003&1;2&1008&1",
		['subtitle'] = "单笔充值1000元",
		['times'] = 2,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "SingleRebateConfig") .. tostring(key)) end})
return t