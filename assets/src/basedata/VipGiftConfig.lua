local t={
		['1'] = {
		['id'] = 1,
		['vipLevel'] = 1,
		['outfitId'] = 1401,
		['prePrice'] = 100,
		['nowPrice'] = 50,
	};
		['2'] = {
		['id'] = 2,
		['vipLevel'] = 1,
		['outfitId'] = 1402,
		['prePrice'] = 200,
		['nowPrice'] = 100,
	};
		['3'] = {
		['id'] = 3,
		['vipLevel'] = 2,
		['outfitId'] = 1403,
		['prePrice'] = 200,
		['nowPrice'] = 100,
	};
		['4'] = {
		['id'] = 4,
		['vipLevel'] = 2,
		['outfitId'] = 1404,
		['prePrice'] = 400,
		['nowPrice'] = 200,
	};
		['5'] = {
		['id'] = 5,
		['vipLevel'] = 3,
		['outfitId'] = 1405,
		['prePrice'] = 300,
		['nowPrice'] = 150,
	};
		['6'] = {
		['id'] = 6,
		['vipLevel'] = 3,
		['outfitId'] = 1406,
		['prePrice'] = 600,
		['nowPrice'] = 300,
	};
		['7'] = {
		['id'] = 7,
		['vipLevel'] = 4,
		['outfitId'] = 1407,
		['prePrice'] = 400,
		['nowPrice'] = 200,
	};
		['8'] = {
		['id'] = 8,
		['vipLevel'] = 4,
		['outfitId'] = 1408,
		['prePrice'] = 800,
		['nowPrice'] = 400,
	};
		['9'] = {
		['id'] = 9,
		['vipLevel'] = 5,
		['outfitId'] = 1409,
		['prePrice'] = 500,
		['nowPrice'] = 250,
	};
		['10'] = {
		['id'] = 10,
		['vipLevel'] = 5,
		['outfitId'] = 1410,
		['prePrice'] = 1000,
		['nowPrice'] = 500,
	};
		['11'] = {
		['id'] = 11,
		['vipLevel'] = 6,
		['outfitId'] = 1411,
		['prePrice'] = 600,
		['nowPrice'] = 300,
	};
		['12'] = {
		['id'] = 12,
		['vipLevel'] = 6,
		['outfitId'] = 1412,
		['prePrice'] = 1200,
		['nowPrice'] = 600,
	};
		['13'] = {
		['id'] = 13,
		['vipLevel'] = 7,
		['outfitId'] = 1413,
		['prePrice'] = 700,
		['nowPrice'] = 350,
	};
		['14'] = {
		['id'] = 14,
		['vipLevel'] = 7,
		['outfitId'] = 1414,
		['prePrice'] = 1400,
		['nowPrice'] = 700,
	};
		['15'] = {
		['id'] = 15,
		['vipLevel'] = 8,
		['outfitId'] = 1415,
		['prePrice'] = 800,
		['nowPrice'] = 400,
	};
		['16'] = {
		['id'] = 16,
		['vipLevel'] = 8,
		['outfitId'] = 1416,
		['prePrice'] = 1600,
		['nowPrice'] = 800,
	};
		['17'] = {
		['id'] = 17,
		['vipLevel'] = 9,
		['outfitId'] = 1417,
		['prePrice'] = 900,
		['nowPrice'] = 450,
	};
		['18'] = {
		['id'] = 18,
		['vipLevel'] = 9,
		['outfitId'] = 1418,
		['prePrice'] = 1800,
		['nowPrice'] = 900,
	};
		['19'] = {
		['id'] = 19,
		['vipLevel'] = 10,
		['outfitId'] = 1419,
		['prePrice'] = 1000,
		['nowPrice'] = 500,
	};
		['20'] = {
		['id'] = 20,
		['vipLevel'] = 10,
		['outfitId'] = 1420,
		['prePrice'] = 2000,
		['nowPrice'] = 1000,
	};
		['21'] = {
		['id'] = 21,
		['vipLevel'] = 11,
		['outfitId'] = 1421,
		['prePrice'] = 1100,
		['nowPrice'] = 550,
	};
		['22'] = {
		['id'] = 22,
		['vipLevel'] = 11,
		['outfitId'] = 1422,
		['prePrice'] = 2200,
		['nowPrice'] = 1100,
	};
		['23'] = {
		['id'] = 23,
		['vipLevel'] = 12,
		['outfitId'] = 1423,
		['prePrice'] = 1200,
		['nowPrice'] = 600,
	};
		['24'] = {
		['id'] = 24,
		['vipLevel'] = 12,
		['outfitId'] = 1424,
		['prePrice'] = 2400,
		['nowPrice'] = 1200,
	};
		['25'] = {
		['id'] = 25,
		['vipLevel'] = 13,
		['outfitId'] = 1425,
		['prePrice'] = 1300,
		['nowPrice'] = 650,
	};
		['26'] = {
		['id'] = 26,
		['vipLevel'] = 13,
		['outfitId'] = 1426,
		['prePrice'] = 2600,
		['nowPrice'] = 1300,
	};
		['27'] = {
		['id'] = 27,
		['vipLevel'] = 14,
		['outfitId'] = 1427,
		['prePrice'] = 1400,
		['nowPrice'] = 700,
	};
		['28'] = {
		['id'] = 28,
		['vipLevel'] = 14,
		['outfitId'] = 1428,
		['prePrice'] = 2800,
		['nowPrice'] = 1400,
	};
		['29'] = {
		['id'] = 29,
		['vipLevel'] = 15,
		['outfitId'] = 1429,
		['prePrice'] = 1500,
		['nowPrice'] = 750,
	};
		['30'] = {
		['id'] = 30,
		['vipLevel'] = 15,
		['outfitId'] = 1430,
		['prePrice'] = 3000,
		['nowPrice'] = 1500,
	};
		['31'] = {
		['id'] = 31,
		['vipLevel'] = 16,
		['outfitId'] = 1431,
		['prePrice'] = 1600,
		['nowPrice'] = 800,
	};
		['32'] = {
		['id'] = 32,
		['vipLevel'] = 16,
		['outfitId'] = 1432,
		['prePrice'] = 3200,
		['nowPrice'] = 1600,
	};
		['33'] = {
		['id'] = 33,
		['vipLevel'] = 17,
		['outfitId'] = 1433,
		['prePrice'] = 1700,
		['nowPrice'] = 850,
	};
		['34'] = {
		['id'] = 34,
		['vipLevel'] = 17,
		['outfitId'] = 1434,
		['prePrice'] = 3400,
		['nowPrice'] = 1700,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "VipGiftConfig") .. tostring(key)) end})
return t