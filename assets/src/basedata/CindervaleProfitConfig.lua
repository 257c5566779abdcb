local t={
		['1'] = {
		['id'] = 1,
		['type'] = 1,
		['profit'] = 10000,
		['associatedOutfit'] = "2&1161&1",
		['price'] = 0,
	};
		['2'] = {
		['id'] = 2,
		['type'] = 1,
		['profit'] = 20000,
		['associatedOutfit'] = "2&1162&1",
		['price'] = 200,
	};
		['3'] = {
		['id'] = 3,
		['type'] = 1,
		['profit'] = 30000,
		['associatedOutfit'] = "2&1163&1",
		['price'] = 300,
	};
		['4'] = {
		['id'] = 4,
		['type'] = 1,
		['profit'] = 40000,
		['associatedOutfit'] = "2&1164&1",
		['price'] = -1,
	};
		['5'] = {
		['id'] = 5,
		['type'] = 1,
		['profit'] = 50000,
		['associatedOutfit'] = "2&1165&1",
		['price'] = -1,
	};
		['6'] = {
		['id'] = 6,
		['type'] = 2,
		['profit'] = 50,
		['associatedOutfit'] = "2&1171&1",
		['price'] = 0,
	};
		['7'] = {
		['id'] = 7,
		['type'] = 2,
		['profit'] = 100,
		['associatedOutfit'] = "2&1172&1",
		['price'] = 200,
	};
		['8'] = {
		['id'] = 8,
		['type'] = 2,
		['profit'] = 150,
		['associatedOutfit'] = "2&1173&1",
		['price'] = 300,
	};
		['9'] = {
		['id'] = 9,
		['type'] = 2,
		['profit'] = 200,
		['associatedOutfit'] = "2&1174&1",
		['price'] = -1,
	};
		['10'] = {
		['id'] = 10,
		['type'] = 2,
		['profit'] = 250,
		['associatedOutfit'] = "2&1175&1",
		['price'] = -1,
	};
		['11'] = {
		['id'] = 11,
		['type'] = 3,
		['profit'] = 100,
		['associatedOutfit'] = "2&1181&1",
		['price'] = 0,
	};
		['12'] = {
		['id'] = 12,
		['type'] = 3,
		['profit'] = 200,
		['associatedOutfit'] = "2&1182&1",
		['price'] = 200,
	};
		['13'] = {
		['id'] = 13,
		['type'] = 3,
		['profit'] = 300,
		['associatedOutfit'] = "2&1183&1",
		['price'] = 300,
	};
		['14'] = {
		['id'] = 14,
		['type'] = 3,
		['profit'] = 400,
		['associatedOutfit'] = "2&1184&1",
		['price'] = -1,
	};
		['15'] = {
		['id'] = 15,
		['type'] = 3,
		['profit'] = 500,
		['associatedOutfit'] = "2&1185&1",
		['price'] = -1,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "CindervaleProfitConfig") .. tostring(key)) end})
return t