local t={
		['1'] = {
		['id'] = 1,
		['requirementId'] = 100101,
		['award'] = "1&1&10;1&2&5000;2&1002&1;2&1003&1;2&1008&1",
		['subtitle'] = "第1天",
	};
		['2'] = {
		['id'] = 2,
		['requirementId'] = 100102,
		['award'] = "1&1&20;1&2&10000;2&1002&2;2&1003&1;2&1008&1",
		['subtitle'] = "第2天",
	};
		['3'] = {
		['id'] = 3,
		['requirementId'] = 100103,
		['award'] = "1&1&30;1&2&15000;2&1002&3;2&1003&1;2&1008&1",
		['subtitle'] = "第3天",
	};
		['4'] = {
		['id'] = 4,
		['requirementId'] = 100104,
		['award'] = "1&1&40;1&2&20000;2&1002&4;2&1003&1;2&1008&1",
		['subtitle'] = "第4天",
	};
		['5'] = {
		['id'] = 5,
		['requirementId'] = 100105,
		['award'] = "1&1&50;1&2&25000;2&1002&5;2&1003&1;2&1008&1",
		['subtitle'] = "第5天",
	};
		['6'] = {
		['id'] = 6,
		['requirementId'] = 100106,
		['award'] = "1&1&60;1&2&30000;2&1002&6;2&1003&1;2&1008&1",
		['subtitle'] = "第6天",
	};
		['7'] = {
		['id'] = 7,
		['requirementId'] = 100107,
		['award'] = "1&1&70;1&2&35000;2&1002&7;2&1003&1;2&1008&1",
		['subtitle'] = "第7天",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "EverydayGiftConfig") .. tostring(key)) end})
return t