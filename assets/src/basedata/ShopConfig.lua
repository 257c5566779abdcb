local t={
		['1'] = {
		['id'] = 1,
		['baseOutfitId'] = 1002,
		['priceType'] = 2,
		['price'] = 2000,
	};
		['2'] = {
		['id'] = 2,
		['baseOutfitId'] = 1003,
		['priceType'] = 1,
		['price'] = 20,
	};
		['3'] = {
		['id'] = 3,
		['baseOutfitId'] = 1004,
		['priceType'] = 1,
		['price'] = 35,
	};
		['4'] = {
		['id'] = 4,
		['baseOutfitId'] = 1005,
		['priceType'] = 1,
		['price'] = 30,
	};
		['5'] = {
		['id'] = 5,
		['baseOutfitId'] = 1006,
		['priceType'] = 1,
		['price'] = 30,
	};
		['6'] = {
		['id'] = 6,
		['baseOutfitId'] = 1001,
		['priceType'] = 2,
		['price'] = 1000,
	};
		['7'] = {
		['id'] = 7,
		['baseOutfitId'] = 1014,
		['priceType'] = 1,
		['price'] = 10,
	};
		['8'] = {
		['id'] = 8,
		['baseOutfitId'] = 1012,
		['priceType'] = 1,
		['price'] = 100,
	};
		['9'] = {
		['id'] = 9,
		['baseOutfitId'] = 1010,
		['priceType'] = 2,
		['price'] = 5000,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "ShopConfig") .. tostring(key)) end})
return t