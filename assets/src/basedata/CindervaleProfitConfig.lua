local t={
		['1'] = {
		['id'] = 1,
		['type'] = 1,
		['profit'] = 24234,
		['associatedOutfit'] = "2&1161&1",
		['price'] = 0,
	};
		['2'] = {
		['id'] = 2,
		['type'] = 1,
		['profit'] = 62736,
		['associatedOutfit'] = "2&1162&1",
		['price'] = 50,
	};
		['3'] = {
		['id'] = 3,
		['type'] = 1,
		['profit'] = 108936,
		['associatedOutfit'] = "2&1163&1",
		['price'] = 100,
	};
		['4'] = {
		['id'] = 4,
		['type'] = 1,
		['profit'] = 162834,
		['associatedOutfit'] = "2&1164&1",
		['price'] = 150,
	};
		['5'] = {
		['id'] = 5,
		['type'] = 1,
		['profit'] = 224436,
		['associatedOutfit'] = "2&1165&1",
		['price'] = 200,
	};
		['6'] = {
		['id'] = 6,
		['type'] = 2,
		['profit'] = 12,
		['associatedOutfit'] = "2&1171&1",
		['price'] = 0,
	};
		['7'] = {
		['id'] = 7,
		['type'] = 2,
		['profit'] = 39,
		['associatedOutfit'] = "2&1172&1",
		['price'] = -1,
	};
		['8'] = {
		['id'] = 8,
		['type'] = 2,
		['profit'] = 69,
		['associatedOutfit'] = "2&1173&1",
		['price'] = -1,
	};
		['9'] = {
		['id'] = 9,
		['type'] = 2,
		['profit'] = 123,
		['associatedOutfit'] = "2&1174&1",
		['price'] = -1,
	};
		['10'] = {
		['id'] = 10,
		['type'] = 2,
		['profit'] = 177,
		['associatedOutfit'] = "2&1175&1",
		['price'] = -1,
	};
		['11'] = {
		['id'] = 11,
		['type'] = 3,
		['profit'] = 384,
		['associatedOutfit'] = "2&1181&1",
		['price'] = 0,
	};
		['12'] = {
		['id'] = 12,
		['type'] = 3,
		['profit'] = 936,
		['associatedOutfit'] = "2&1182&1",
		['price'] = 50,
	};
		['13'] = {
		['id'] = 13,
		['type'] = 3,
		['profit'] = 1596,
		['associatedOutfit'] = "2&1183&1",
		['price'] = 100,
	};
		['14'] = {
		['id'] = 14,
		['type'] = 3,
		['profit'] = 2364,
		['associatedOutfit'] = "2&1184&1",
		['price'] = 150,
	};
		['15'] = {
		['id'] = 15,
		['type'] = 3,
		['profit'] = 3246,
		['associatedOutfit'] = "2&1185&1",
		['price'] = 200,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "CindervaleProfitConfig") .. tostring(key)) end})
return t