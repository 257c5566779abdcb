local t={
		['1'] = {
		['id'] = 1,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 1,
		['needMoney'] = 1000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5001,
	};
		['2'] = {
		['id'] = 2,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 2,
		['needMoney'] = 4000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5002,
	};
		['3'] = {
		['id'] = 3,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 3,
		['needMoney'] = 9000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5003,
	};
		['4'] = {
		['id'] = 4,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 4,
		['needMoney'] = 16000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5004,
	};
		['5'] = {
		['id'] = 5,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 5,
		['needMoney'] = 25000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5005,
	};
		['6'] = {
		['id'] = 6,
		['compoundType'] = 1,
		['type'] = 1,
		['star'] = 6,
		['needMoney'] = 36000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5006,
	};
		['7'] = {
		['id'] = 7,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 1,
		['needMoney'] = 1000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5007,
	};
		['8'] = {
		['id'] = 8,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 2,
		['needMoney'] = 4000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5008,
	};
		['9'] = {
		['id'] = 9,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 3,
		['needMoney'] = 9000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5009,
	};
		['10'] = {
		['id'] = 10,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 4,
		['needMoney'] = 16000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5010,
	};
		['11'] = {
		['id'] = 11,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 5,
		['needMoney'] = 25000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5011,
	};
		['12'] = {
		['id'] = 12,
		['compoundType'] = 1,
		['type'] = 2,
		['star'] = 6,
		['needMoney'] = 36000,
		['getOutfit'] = "",
		['castingItemId'] = 0,
		['ruleId'] = 5012,
	};
		['13'] = {
		['id'] = 13,
		['compoundType'] = 2,
		['type'] = 1,
		['star'] = 6,
		['needMoney'] = 600,
		['getOutfit'] = "2&1301&5",
		['castingItemId'] = 0,
		['ruleId'] = 0,
	};
		['14'] = {
		['id'] = 14,
		['compoundType'] = 2,
		['type'] = 1,
		['star'] = 7,
		['needMoney'] = 700,
		['getOutfit'] = "2&1302&5",
		['castingItemId'] = 0,
		['ruleId'] = 0,
	};
		['15'] = {
		['id'] = 15,
		['compoundType'] = 2,
		['type'] = 2,
		['star'] = 6,
		['needMoney'] = 600,
		['getOutfit'] = "2&1303&5",
		['castingItemId'] = 0,
		['ruleId'] = 0,
	};
		['16'] = {
		['id'] = 16,
		['compoundType'] = 2,
		['type'] = 2,
		['star'] = 7,
		['needMoney'] = 700,
		['getOutfit'] = "2&1304&5",
		['castingItemId'] = 0,
		['ruleId'] = 0,
	};
		['17'] = {
		['id'] = 17,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 400,
		['getOutfit'] = "2&1163&1",
		['castingItemId'] = 1162,
		['ruleId'] = 0,
	};
		['18'] = {
		['id'] = 18,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 600,
		['getOutfit'] = "2&1164&1",
		['castingItemId'] = 1163,
		['ruleId'] = 0,
	};
		['19'] = {
		['id'] = 19,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 800,
		['getOutfit'] = "2&1165&1",
		['castingItemId'] = 1164,
		['ruleId'] = 0,
	};
		['20'] = {
		['id'] = 20,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 400,
		['getOutfit'] = "2&1173&1",
		['castingItemId'] = 1172,
		['ruleId'] = 0,
	};
		['21'] = {
		['id'] = 21,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 600,
		['getOutfit'] = "2&1174&1",
		['castingItemId'] = 1173,
		['ruleId'] = 0,
	};
		['22'] = {
		['id'] = 22,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 800,
		['getOutfit'] = "2&1175&1",
		['castingItemId'] = 1174,
		['ruleId'] = 0,
	};
		['23'] = {
		['id'] = 23,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 400,
		['getOutfit'] = "2&1183&1",
		['castingItemId'] = 1182,
		['ruleId'] = 0,
	};
		['24'] = {
		['id'] = 24,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 600,
		['getOutfit'] = "2&1184&1",
		['castingItemId'] = 1183,
		['ruleId'] = 0,
	};
		['25'] = {
		['id'] = 25,
		['compoundType'] = 3,
		['type'] = 0,
		['star'] = 0,
		['needMoney'] = 800,
		['getOutfit'] = "2&1185&1",
		['castingItemId'] = 1184,
		['ruleId'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "CompoundConfig") .. tostring(key)) end})
return t