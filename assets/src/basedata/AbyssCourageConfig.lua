local t={
		['1'] = {
		['id'] = 1,
		['attributeType'] = 204,
		['attributeValue'] = 10,
		['costCourage'] = 10,
		['name'] = "攻击+10%",
	};
		['2'] = {
		['id'] = 2,
		['attributeType'] = 204,
		['attributeValue'] = 25,
		['costCourage'] = 20,
		['name'] = "攻击+25%",
	};
		['3'] = {
		['id'] = 3,
		['attributeType'] = 204,
		['attributeValue'] = 45,
		['costCourage'] = 30,
		['name'] = "攻击+45%",
	};
		['4'] = {
		['id'] = 4,
		['attributeType'] = 205,
		['attributeValue'] = 10,
		['costCourage'] = 10,
		['name'] = "生命+10%",
	};
		['5'] = {
		['id'] = 5,
		['attributeType'] = 205,
		['attributeValue'] = 25,
		['costCourage'] = 20,
		['name'] = "生命+25%",
	};
		['6'] = {
		['id'] = 6,
		['attributeType'] = 205,
		['attributeValue'] = 45,
		['costCourage'] = 30,
		['name'] = "生命+45%",
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "AbyssCourageConfig") .. tostring(key)) end})
return t