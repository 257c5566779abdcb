local t={
		['1'] = {
		['id'] = 1,
		['type'] = 1,
		['goods'] = "2&1001&5",
		['costContribution'] = 50,
		['limitedQuantity'] = 6,
		['influenceLevelLimit'] = 1,
	};
		['2'] = {
		['id'] = 2,
		['type'] = 1,
		['goods'] = "2&1002&5",
		['costContribution'] = 100,
		['limitedQuantity'] = 7,
		['influenceLevelLimit'] = 1,
	};
		['3'] = {
		['id'] = 3,
		['type'] = 1,
		['goods'] = "2&1003&5",
		['costContribution'] = 150,
		['limitedQuantity'] = 8,
		['influenceLevelLimit'] = 1,
	};
		['4'] = {
		['id'] = 4,
		['type'] = 1,
		['goods'] = "2&1004&5",
		['costContribution'] = 200,
		['limitedQuantity'] = 9,
		['influenceLevelLimit'] = 1,
	};
		['5'] = {
		['id'] = 5,
		['type'] = 1,
		['goods'] = "2&1005&5",
		['costContribution'] = 250,
		['limitedQuantity'] = 5,
		['influenceLevelLimit'] = 2,
	};
		['6'] = {
		['id'] = 6,
		['type'] = 1,
		['goods'] = "2&1006&5",
		['costContribution'] = 300,
		['limitedQuantity'] = 6,
		['influenceLevelLimit'] = 2,
	};
		['7'] = {
		['id'] = 7,
		['type'] = 1,
		['goods'] = "2&1008&5",
		['costContribution'] = 350,
		['limitedQuantity'] = 7,
		['influenceLevelLimit'] = 2,
	};
		['8'] = {
		['id'] = 8,
		['type'] = 1,
		['goods'] = "2&1010&5",
		['costContribution'] = 400,
		['limitedQuantity'] = 8,
		['influenceLevelLimit'] = 2,
	};
		['9'] = {
		['id'] = 9,
		['type'] = 1,
		['goods'] = "2&1201&1",
		['costContribution'] = 450,
		['limitedQuantity'] = 9,
		['influenceLevelLimit'] = 2,
	};
		['10'] = {
		['id'] = 10,
		['type'] = 1,
		['goods'] = "2&1202&1",
		['costContribution'] = 500,
		['limitedQuantity'] = 5,
		['influenceLevelLimit'] = 3,
	};
		['11'] = {
		['id'] = 11,
		['type'] = 1,
		['goods'] = "2&1203&1",
		['costContribution'] = 550,
		['limitedQuantity'] = 6,
		['influenceLevelLimit'] = 3,
	};
		['12'] = {
		['id'] = 12,
		['type'] = 1,
		['goods'] = "2&1204&1",
		['costContribution'] = 600,
		['limitedQuantity'] = 7,
		['influenceLevelLimit'] = 3,
	};
		['13'] = {
		['id'] = 13,
		['type'] = 1,
		['goods'] = "2&1161&5",
		['costContribution'] = 650,
		['limitedQuantity'] = 8,
		['influenceLevelLimit'] = 3,
	};
		['14'] = {
		['id'] = 14,
		['type'] = 1,
		['goods'] = "2&1162&5",
		['costContribution'] = 700,
		['limitedQuantity'] = 9,
		['influenceLevelLimit'] = 3,
	};
		['15'] = {
		['id'] = 15,
		['type'] = 1,
		['goods'] = "2&1163&5",
		['costContribution'] = 750,
		['limitedQuantity'] = 5,
		['influenceLevelLimit'] = 4,
	};
		['16'] = {
		['id'] = 16,
		['type'] = 1,
		['goods'] = "2&1171&5",
		['costContribution'] = 800,
		['limitedQuantity'] = 6,
		['influenceLevelLimit'] = 4,
	};
		['17'] = {
		['id'] = 17,
		['type'] = 1,
		['goods'] = "2&1172&5",
		['costContribution'] = 850,
		['limitedQuantity'] = 7,
		['influenceLevelLimit'] = 4,
	};
		['18'] = {
		['id'] = 18,
		['type'] = 1,
		['goods'] = "2&1181&5",
		['costContribution'] = 900,
		['limitedQuantity'] = 8,
		['influenceLevelLimit'] = 4,
	};
		['19'] = {
		['id'] = 19,
		['type'] = 1,
		['goods'] = "2&1182&5",
		['costContribution'] = 950,
		['limitedQuantity'] = 9,
		['influenceLevelLimit'] = 4,
	};
		['20'] = {
		['id'] = 20,
		['type'] = 2,
		['goods'] = "2&1101&5",
		['costContribution'] = 100,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['21'] = {
		['id'] = 21,
		['type'] = 2,
		['goods'] = "2&1102&5",
		['costContribution'] = 120,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['22'] = {
		['id'] = 22,
		['type'] = 2,
		['goods'] = "2&1103&5",
		['costContribution'] = 140,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['23'] = {
		['id'] = 23,
		['type'] = 2,
		['goods'] = "2&1104&5",
		['costContribution'] = 160,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['24'] = {
		['id'] = 24,
		['type'] = 2,
		['goods'] = "2&1105&5",
		['costContribution'] = 180,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['25'] = {
		['id'] = 25,
		['type'] = 2,
		['goods'] = "2&1106&5",
		['costContribution'] = 200,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 1,
	};
		['26'] = {
		['id'] = 26,
		['type'] = 2,
		['goods'] = "2&1107&5",
		['costContribution'] = 220,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['27'] = {
		['id'] = 27,
		['type'] = 2,
		['goods'] = "2&1108&5",
		['costContribution'] = 240,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['28'] = {
		['id'] = 28,
		['type'] = 2,
		['goods'] = "2&1109&5",
		['costContribution'] = 260,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['29'] = {
		['id'] = 29,
		['type'] = 2,
		['goods'] = "2&1110&5",
		['costContribution'] = 280,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['30'] = {
		['id'] = 30,
		['type'] = 2,
		['goods'] = "2&1111&5",
		['costContribution'] = 300,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['31'] = {
		['id'] = 31,
		['type'] = 2,
		['goods'] = "2&1112&5",
		['costContribution'] = 320,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 2,
	};
		['32'] = {
		['id'] = 32,
		['type'] = 2,
		['goods'] = "2&1113&5",
		['costContribution'] = 340,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['33'] = {
		['id'] = 33,
		['type'] = 2,
		['goods'] = "2&1114&5",
		['costContribution'] = 360,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['34'] = {
		['id'] = 34,
		['type'] = 2,
		['goods'] = "2&1115&5",
		['costContribution'] = 380,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['35'] = {
		['id'] = 35,
		['type'] = 2,
		['goods'] = "2&1116&5",
		['costContribution'] = 400,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['36'] = {
		['id'] = 36,
		['type'] = 2,
		['goods'] = "2&1101&10",
		['costContribution'] = 420,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['37'] = {
		['id'] = 37,
		['type'] = 2,
		['goods'] = "2&1102&10",
		['costContribution'] = 440,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 3,
	};
		['38'] = {
		['id'] = 38,
		['type'] = 2,
		['goods'] = "2&1103&10",
		['costContribution'] = 460,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
		['39'] = {
		['id'] = 39,
		['type'] = 2,
		['goods'] = "2&1104&10",
		['costContribution'] = 480,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
		['40'] = {
		['id'] = 40,
		['type'] = 2,
		['goods'] = "2&1105&10",
		['costContribution'] = 500,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
		['41'] = {
		['id'] = 41,
		['type'] = 2,
		['goods'] = "2&1106&10",
		['costContribution'] = 520,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
		['42'] = {
		['id'] = 42,
		['type'] = 2,
		['goods'] = "2&1107&10",
		['costContribution'] = 540,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
		['43'] = {
		['id'] = 43,
		['type'] = 2,
		['goods'] = "2&1108&10",
		['costContribution'] = 560,
		['limitedQuantity'] = 10,
		['influenceLevelLimit'] = 4,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "InfluenceShopConfig") .. tostring(key)) end})
return t