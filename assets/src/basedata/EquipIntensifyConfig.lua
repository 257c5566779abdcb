local t={
		['1'] = {
		['id'] = 1,
		['starLevel'] = 4,
		['level'] = 0,
		['needCoin'] = 200,
	};
		['2'] = {
		['id'] = 2,
		['starLevel'] = 4,
		['level'] = 1,
		['needCoin'] = 400,
	};
		['3'] = {
		['id'] = 3,
		['starLevel'] = 4,
		['level'] = 2,
		['needCoin'] = 600,
	};
		['4'] = {
		['id'] = 4,
		['starLevel'] = 4,
		['level'] = 3,
		['needCoin'] = 800,
	};
		['5'] = {
		['id'] = 5,
		['starLevel'] = 4,
		['level'] = 4,
		['needCoin'] = 1000,
	};
		['6'] = {
		['id'] = 6,
		['starLevel'] = 4,
		['level'] = 5,
		['needCoin'] = 1200,
	};
		['7'] = {
		['id'] = 7,
		['starLevel'] = 4,
		['level'] = 6,
		['needCoin'] = 1400,
	};
		['8'] = {
		['id'] = 8,
		['starLevel'] = 4,
		['level'] = 7,
		['needCoin'] = 1600,
	};
		['9'] = {
		['id'] = 9,
		['starLevel'] = 4,
		['level'] = 8,
		['needCoin'] = 1800,
	};
		['10'] = {
		['id'] = 10,
		['starLevel'] = 4,
		['level'] = 9,
		['needCoin'] = 2000,
	};
		['11'] = {
		['id'] = 11,
		['starLevel'] = 4,
		['level'] = 10,
		['needCoin'] = 2200,
	};
		['12'] = {
		['id'] = 12,
		['starLevel'] = 4,
		['level'] = 11,
		['needCoin'] = 2400,
	};
		['13'] = {
		['id'] = 13,
		['starLevel'] = 4,
		['level'] = 12,
		['needCoin'] = 2600,
	};
		['14'] = {
		['id'] = 14,
		['starLevel'] = 4,
		['level'] = 13,
		['needCoin'] = 2800,
	};
		['15'] = {
		['id'] = 15,
		['starLevel'] = 4,
		['level'] = 14,
		['needCoin'] = 3000,
	};
		['16'] = {
		['id'] = 16,
		['starLevel'] = 4,
		['level'] = 15,
		['needCoin'] = 3200,
	};
		['17'] = {
		['id'] = 17,
		['starLevel'] = 4,
		['level'] = 16,
		['needCoin'] = 3400,
	};
		['18'] = {
		['id'] = 18,
		['starLevel'] = 4,
		['level'] = 17,
		['needCoin'] = 3600,
	};
		['19'] = {
		['id'] = 19,
		['starLevel'] = 4,
		['level'] = 18,
		['needCoin'] = 3800,
	};
		['20'] = {
		['id'] = 20,
		['starLevel'] = 4,
		['level'] = 19,
		['needCoin'] = 4000,
	};
		['21'] = {
		['id'] = 21,
		['starLevel'] = 4,
		['level'] = 20,
		['needCoin'] = 4200,
	};
		['22'] = {
		['id'] = 22,
		['starLevel'] = 4,
		['level'] = 21,
		['needCoin'] = 4400,
	};
		['23'] = {
		['id'] = 23,
		['starLevel'] = 4,
		['level'] = 22,
		['needCoin'] = 4600,
	};
		['24'] = {
		['id'] = 24,
		['starLevel'] = 4,
		['level'] = 23,
		['needCoin'] = 4800,
	};
		['25'] = {
		['id'] = 25,
		['starLevel'] = 4,
		['level'] = 24,
		['needCoin'] = 5000,
	};
		['26'] = {
		['id'] = 26,
		['starLevel'] = 4,
		['level'] = 25,
		['needCoin'] = 5200,
	};
		['27'] = {
		['id'] = 27,
		['starLevel'] = 4,
		['level'] = 26,
		['needCoin'] = 5400,
	};
		['28'] = {
		['id'] = 28,
		['starLevel'] = 4,
		['level'] = 27,
		['needCoin'] = 5600,
	};
		['29'] = {
		['id'] = 29,
		['starLevel'] = 4,
		['level'] = 28,
		['needCoin'] = 5800,
	};
		['30'] = {
		['id'] = 30,
		['starLevel'] = 4,
		['level'] = 29,
		['needCoin'] = 6000,
	};
		['31'] = {
		['id'] = 31,
		['starLevel'] = 4,
		['level'] = 30,
		['needCoin'] = 6200,
	};
		['32'] = {
		['id'] = 32,
		['starLevel'] = 4,
		['level'] = 31,
		['needCoin'] = 6400,
	};
		['33'] = {
		['id'] = 33,
		['starLevel'] = 4,
		['level'] = 32,
		['needCoin'] = 6600,
	};
		['34'] = {
		['id'] = 34,
		['starLevel'] = 4,
		['level'] = 33,
		['needCoin'] = 6800,
	};
		['35'] = {
		['id'] = 35,
		['starLevel'] = 4,
		['level'] = 34,
		['needCoin'] = 7000,
	};
		['36'] = {
		['id'] = 36,
		['starLevel'] = 4,
		['level'] = 35,
		['needCoin'] = 7200,
	};
		['37'] = {
		['id'] = 37,
		['starLevel'] = 4,
		['level'] = 36,
		['needCoin'] = 7400,
	};
		['38'] = {
		['id'] = 38,
		['starLevel'] = 4,
		['level'] = 37,
		['needCoin'] = 7600,
	};
		['39'] = {
		['id'] = 39,
		['starLevel'] = 4,
		['level'] = 38,
		['needCoin'] = 7800,
	};
		['40'] = {
		['id'] = 40,
		['starLevel'] = 4,
		['level'] = 39,
		['needCoin'] = 8000,
	};
		['41'] = {
		['id'] = 41,
		['starLevel'] = 4,
		['level'] = 40,
		['needCoin'] = 8200,
	};
		['42'] = {
		['id'] = 42,
		['starLevel'] = 4,
		['level'] = 41,
		['needCoin'] = 8400,
	};
		['43'] = {
		['id'] = 43,
		['starLevel'] = 4,
		['level'] = 42,
		['needCoin'] = 8600,
	};
		['44'] = {
		['id'] = 44,
		['starLevel'] = 4,
		['level'] = 43,
		['needCoin'] = 8800,
	};
		['45'] = {
		['id'] = 45,
		['starLevel'] = 4,
		['level'] = 44,
		['needCoin'] = 9000,
	};
		['46'] = {
		['id'] = 46,
		['starLevel'] = 4,
		['level'] = 45,
		['needCoin'] = 9200,
	};
		['47'] = {
		['id'] = 47,
		['starLevel'] = 4,
		['level'] = 46,
		['needCoin'] = 9400,
	};
		['48'] = {
		['id'] = 48,
		['starLevel'] = 4,
		['level'] = 47,
		['needCoin'] = 9600,
	};
		['49'] = {
		['id'] = 49,
		['starLevel'] = 4,
		['level'] = 48,
		['needCoin'] = 9800,
	};
		['50'] = {
		['id'] = 50,
		['starLevel'] = 4,
		['level'] = 49,
		['needCoin'] = 10000,
	};
		['51'] = {
		['id'] = 51,
		['starLevel'] = 4,
		['level'] = 50,
		['needCoin'] = 10200,
	};
		['52'] = {
		['id'] = 52,
		['starLevel'] = 4,
		['level'] = 51,
		['needCoin'] = 10400,
	};
		['53'] = {
		['id'] = 53,
		['starLevel'] = 4,
		['level'] = 52,
		['needCoin'] = 10600,
	};
		['54'] = {
		['id'] = 54,
		['starLevel'] = 4,
		['level'] = 53,
		['needCoin'] = 10800,
	};
		['55'] = {
		['id'] = 55,
		['starLevel'] = 4,
		['level'] = 54,
		['needCoin'] = 11000,
	};
		['56'] = {
		['id'] = 56,
		['starLevel'] = 4,
		['level'] = 55,
		['needCoin'] = 11200,
	};
		['57'] = {
		['id'] = 57,
		['starLevel'] = 4,
		['level'] = 56,
		['needCoin'] = 11400,
	};
		['58'] = {
		['id'] = 58,
		['starLevel'] = 4,
		['level'] = 57,
		['needCoin'] = 11600,
	};
		['59'] = {
		['id'] = 59,
		['starLevel'] = 4,
		['level'] = 58,
		['needCoin'] = 11800,
	};
		['60'] = {
		['id'] = 60,
		['starLevel'] = 4,
		['level'] = 59,
		['needCoin'] = 12000,
	};
		['61'] = {
		['id'] = 61,
		['starLevel'] = 4,
		['level'] = 60,
		['needCoin'] = 12200,
	};
		['62'] = {
		['id'] = 62,
		['starLevel'] = 4,
		['level'] = 61,
		['needCoin'] = 12400,
	};
		['63'] = {
		['id'] = 63,
		['starLevel'] = 4,
		['level'] = 62,
		['needCoin'] = 12600,
	};
		['64'] = {
		['id'] = 64,
		['starLevel'] = 4,
		['level'] = 63,
		['needCoin'] = 12800,
	};
		['65'] = {
		['id'] = 65,
		['starLevel'] = 4,
		['level'] = 64,
		['needCoin'] = 13000,
	};
		['66'] = {
		['id'] = 66,
		['starLevel'] = 4,
		['level'] = 65,
		['needCoin'] = 13200,
	};
		['67'] = {
		['id'] = 67,
		['starLevel'] = 4,
		['level'] = 66,
		['needCoin'] = 13400,
	};
		['68'] = {
		['id'] = 68,
		['starLevel'] = 4,
		['level'] = 67,
		['needCoin'] = 13600,
	};
		['69'] = {
		['id'] = 69,
		['starLevel'] = 4,
		['level'] = 68,
		['needCoin'] = 13800,
	};
		['70'] = {
		['id'] = 70,
		['starLevel'] = 4,
		['level'] = 69,
		['needCoin'] = 14000,
	};
		['71'] = {
		['id'] = 71,
		['starLevel'] = 4,
		['level'] = 70,
		['needCoin'] = 14200,
	};
		['72'] = {
		['id'] = 72,
		['starLevel'] = 4,
		['level'] = 71,
		['needCoin'] = 14400,
	};
		['73'] = {
		['id'] = 73,
		['starLevel'] = 4,
		['level'] = 72,
		['needCoin'] = 14600,
	};
		['74'] = {
		['id'] = 74,
		['starLevel'] = 4,
		['level'] = 73,
		['needCoin'] = 14800,
	};
		['75'] = {
		['id'] = 75,
		['starLevel'] = 4,
		['level'] = 74,
		['needCoin'] = 15000,
	};
		['76'] = {
		['id'] = 76,
		['starLevel'] = 4,
		['level'] = 75,
		['needCoin'] = 15200,
	};
		['77'] = {
		['id'] = 77,
		['starLevel'] = 4,
		['level'] = 76,
		['needCoin'] = 15400,
	};
		['78'] = {
		['id'] = 78,
		['starLevel'] = 4,
		['level'] = 77,
		['needCoin'] = 15600,
	};
		['79'] = {
		['id'] = 79,
		['starLevel'] = 4,
		['level'] = 78,
		['needCoin'] = 15800,
	};
		['80'] = {
		['id'] = 80,
		['starLevel'] = 4,
		['level'] = 79,
		['needCoin'] = 16000,
	};
		['81'] = {
		['id'] = 81,
		['starLevel'] = 4,
		['level'] = 80,
		['needCoin'] = 16200,
	};
		['82'] = {
		['id'] = 82,
		['starLevel'] = 4,
		['level'] = 81,
		['needCoin'] = 16400,
	};
		['83'] = {
		['id'] = 83,
		['starLevel'] = 4,
		['level'] = 82,
		['needCoin'] = 16600,
	};
		['84'] = {
		['id'] = 84,
		['starLevel'] = 4,
		['level'] = 83,
		['needCoin'] = 16800,
	};
		['85'] = {
		['id'] = 85,
		['starLevel'] = 4,
		['level'] = 84,
		['needCoin'] = 17000,
	};
		['86'] = {
		['id'] = 86,
		['starLevel'] = 4,
		['level'] = 85,
		['needCoin'] = 17200,
	};
		['87'] = {
		['id'] = 87,
		['starLevel'] = 4,
		['level'] = 86,
		['needCoin'] = 17400,
	};
		['88'] = {
		['id'] = 88,
		['starLevel'] = 4,
		['level'] = 87,
		['needCoin'] = 17600,
	};
		['89'] = {
		['id'] = 89,
		['starLevel'] = 4,
		['level'] = 88,
		['needCoin'] = 17800,
	};
		['90'] = {
		['id'] = 90,
		['starLevel'] = 4,
		['level'] = 89,
		['needCoin'] = 18000,
	};
		['91'] = {
		['id'] = 91,
		['starLevel'] = 4,
		['level'] = 90,
		['needCoin'] = 18200,
	};
		['92'] = {
		['id'] = 92,
		['starLevel'] = 4,
		['level'] = 91,
		['needCoin'] = 18400,
	};
		['93'] = {
		['id'] = 93,
		['starLevel'] = 4,
		['level'] = 92,
		['needCoin'] = 18600,
	};
		['94'] = {
		['id'] = 94,
		['starLevel'] = 4,
		['level'] = 93,
		['needCoin'] = 18800,
	};
		['95'] = {
		['id'] = 95,
		['starLevel'] = 4,
		['level'] = 94,
		['needCoin'] = 19000,
	};
		['96'] = {
		['id'] = 96,
		['starLevel'] = 4,
		['level'] = 95,
		['needCoin'] = 19200,
	};
		['97'] = {
		['id'] = 97,
		['starLevel'] = 4,
		['level'] = 96,
		['needCoin'] = 19400,
	};
		['98'] = {
		['id'] = 98,
		['starLevel'] = 4,
		['level'] = 97,
		['needCoin'] = 19600,
	};
		['99'] = {
		['id'] = 99,
		['starLevel'] = 4,
		['level'] = 98,
		['needCoin'] = 19800,
	};
		['100'] = {
		['id'] = 100,
		['starLevel'] = 4,
		['level'] = 99,
		['needCoin'] = 20000,
	};
		['101'] = {
		['id'] = 101,
		['starLevel'] = 4,
		['level'] = 100,
		['needCoin'] = 20200,
	};
		['102'] = {
		['id'] = 102,
		['starLevel'] = 4,
		['level'] = 101,
		['needCoin'] = 20400,
	};
		['103'] = {
		['id'] = 103,
		['starLevel'] = 4,
		['level'] = 102,
		['needCoin'] = 20600,
	};
		['104'] = {
		['id'] = 104,
		['starLevel'] = 4,
		['level'] = 103,
		['needCoin'] = 20800,
	};
		['105'] = {
		['id'] = 105,
		['starLevel'] = 4,
		['level'] = 104,
		['needCoin'] = 21000,
	};
		['106'] = {
		['id'] = 106,
		['starLevel'] = 4,
		['level'] = 105,
		['needCoin'] = 21200,
	};
		['107'] = {
		['id'] = 107,
		['starLevel'] = 4,
		['level'] = 106,
		['needCoin'] = 21400,
	};
		['108'] = {
		['id'] = 108,
		['starLevel'] = 4,
		['level'] = 107,
		['needCoin'] = 21600,
	};
		['109'] = {
		['id'] = 109,
		['starLevel'] = 4,
		['level'] = 108,
		['needCoin'] = 21800,
	};
		['110'] = {
		['id'] = 110,
		['starLevel'] = 4,
		['level'] = 109,
		['needCoin'] = 22000,
	};
		['111'] = {
		['id'] = 111,
		['starLevel'] = 4,
		['level'] = 110,
		['needCoin'] = 22200,
	};
		['112'] = {
		['id'] = 112,
		['starLevel'] = 4,
		['level'] = 111,
		['needCoin'] = 22400,
	};
		['113'] = {
		['id'] = 113,
		['starLevel'] = 4,
		['level'] = 112,
		['needCoin'] = 22600,
	};
		['114'] = {
		['id'] = 114,
		['starLevel'] = 4,
		['level'] = 113,
		['needCoin'] = 22800,
	};
		['115'] = {
		['id'] = 115,
		['starLevel'] = 4,
		['level'] = 114,
		['needCoin'] = 23000,
	};
		['116'] = {
		['id'] = 116,
		['starLevel'] = 4,
		['level'] = 115,
		['needCoin'] = 23200,
	};
		['117'] = {
		['id'] = 117,
		['starLevel'] = 4,
		['level'] = 116,
		['needCoin'] = 23400,
	};
		['118'] = {
		['id'] = 118,
		['starLevel'] = 4,
		['level'] = 117,
		['needCoin'] = 23600,
	};
		['119'] = {
		['id'] = 119,
		['starLevel'] = 4,
		['level'] = 118,
		['needCoin'] = 23800,
	};
		['120'] = {
		['id'] = 120,
		['starLevel'] = 4,
		['level'] = 119,
		['needCoin'] = 24000,
	};
		['121'] = {
		['id'] = 121,
		['starLevel'] = 4,
		['level'] = 120,
		['needCoin'] = 24200,
	};
		['122'] = {
		['id'] = 122,
		['starLevel'] = 4,
		['level'] = 121,
		['needCoin'] = 24400,
	};
		['123'] = {
		['id'] = 123,
		['starLevel'] = 4,
		['level'] = 122,
		['needCoin'] = 24600,
	};
		['124'] = {
		['id'] = 124,
		['starLevel'] = 4,
		['level'] = 123,
		['needCoin'] = 24800,
	};
		['125'] = {
		['id'] = 125,
		['starLevel'] = 4,
		['level'] = 124,
		['needCoin'] = 25000,
	};
		['126'] = {
		['id'] = 126,
		['starLevel'] = 4,
		['level'] = 125,
		['needCoin'] = 25200,
	};
		['127'] = {
		['id'] = 127,
		['starLevel'] = 4,
		['level'] = 126,
		['needCoin'] = 25400,
	};
		['128'] = {
		['id'] = 128,
		['starLevel'] = 4,
		['level'] = 127,
		['needCoin'] = 25600,
	};
		['129'] = {
		['id'] = 129,
		['starLevel'] = 4,
		['level'] = 128,
		['needCoin'] = 25800,
	};
		['130'] = {
		['id'] = 130,
		['starLevel'] = 4,
		['level'] = 129,
		['needCoin'] = 26000,
	};
		['131'] = {
		['id'] = 131,
		['starLevel'] = 4,
		['level'] = 130,
		['needCoin'] = 26200,
	};
		['132'] = {
		['id'] = 132,
		['starLevel'] = 4,
		['level'] = 131,
		['needCoin'] = 26400,
	};
		['133'] = {
		['id'] = 133,
		['starLevel'] = 4,
		['level'] = 132,
		['needCoin'] = 26600,
	};
		['134'] = {
		['id'] = 134,
		['starLevel'] = 4,
		['level'] = 133,
		['needCoin'] = 26800,
	};
		['135'] = {
		['id'] = 135,
		['starLevel'] = 4,
		['level'] = 134,
		['needCoin'] = 27000,
	};
		['136'] = {
		['id'] = 136,
		['starLevel'] = 4,
		['level'] = 135,
		['needCoin'] = 27200,
	};
		['137'] = {
		['id'] = 137,
		['starLevel'] = 4,
		['level'] = 136,
		['needCoin'] = 27400,
	};
		['138'] = {
		['id'] = 138,
		['starLevel'] = 4,
		['level'] = 137,
		['needCoin'] = 27600,
	};
		['139'] = {
		['id'] = 139,
		['starLevel'] = 4,
		['level'] = 138,
		['needCoin'] = 27800,
	};
		['140'] = {
		['id'] = 140,
		['starLevel'] = 4,
		['level'] = 139,
		['needCoin'] = 28000,
	};
		['141'] = {
		['id'] = 141,
		['starLevel'] = 4,
		['level'] = 140,
		['needCoin'] = 28200,
	};
		['142'] = {
		['id'] = 142,
		['starLevel'] = 4,
		['level'] = 141,
		['needCoin'] = 28400,
	};
		['143'] = {
		['id'] = 143,
		['starLevel'] = 4,
		['level'] = 142,
		['needCoin'] = 28600,
	};
		['144'] = {
		['id'] = 144,
		['starLevel'] = 4,
		['level'] = 143,
		['needCoin'] = 28800,
	};
		['145'] = {
		['id'] = 145,
		['starLevel'] = 4,
		['level'] = 144,
		['needCoin'] = 29000,
	};
		['146'] = {
		['id'] = 146,
		['starLevel'] = 4,
		['level'] = 145,
		['needCoin'] = 29200,
	};
		['147'] = {
		['id'] = 147,
		['starLevel'] = 4,
		['level'] = 146,
		['needCoin'] = 29400,
	};
		['148'] = {
		['id'] = 148,
		['starLevel'] = 4,
		['level'] = 147,
		['needCoin'] = 29600,
	};
		['149'] = {
		['id'] = 149,
		['starLevel'] = 4,
		['level'] = 148,
		['needCoin'] = 29800,
	};
		['150'] = {
		['id'] = 150,
		['starLevel'] = 4,
		['level'] = 149,
		['needCoin'] = 30000,
	};
		['151'] = {
		['id'] = 151,
		['starLevel'] = 4,
		['level'] = 150,
		['needCoin'] = 30200,
	};
		['152'] = {
		['id'] = 152,
		['starLevel'] = 4,
		['level'] = 151,
		['needCoin'] = 30400,
	};
		['153'] = {
		['id'] = 153,
		['starLevel'] = 4,
		['level'] = 152,
		['needCoin'] = 30600,
	};
		['154'] = {
		['id'] = 154,
		['starLevel'] = 4,
		['level'] = 153,
		['needCoin'] = 30800,
	};
		['155'] = {
		['id'] = 155,
		['starLevel'] = 4,
		['level'] = 154,
		['needCoin'] = 31000,
	};
		['156'] = {
		['id'] = 156,
		['starLevel'] = 4,
		['level'] = 155,
		['needCoin'] = 31200,
	};
		['157'] = {
		['id'] = 157,
		['starLevel'] = 4,
		['level'] = 156,
		['needCoin'] = 31400,
	};
		['158'] = {
		['id'] = 158,
		['starLevel'] = 4,
		['level'] = 157,
		['needCoin'] = 31600,
	};
		['159'] = {
		['id'] = 159,
		['starLevel'] = 4,
		['level'] = 158,
		['needCoin'] = 31800,
	};
		['160'] = {
		['id'] = 160,
		['starLevel'] = 4,
		['level'] = 159,
		['needCoin'] = 32000,
	};
		['161'] = {
		['id'] = 161,
		['starLevel'] = 4,
		['level'] = 160,
		['needCoin'] = 32200,
	};
		['162'] = {
		['id'] = 162,
		['starLevel'] = 4,
		['level'] = 161,
		['needCoin'] = 32400,
	};
		['163'] = {
		['id'] = 163,
		['starLevel'] = 4,
		['level'] = 162,
		['needCoin'] = 32600,
	};
		['164'] = {
		['id'] = 164,
		['starLevel'] = 4,
		['level'] = 163,
		['needCoin'] = 32800,
	};
		['165'] = {
		['id'] = 165,
		['starLevel'] = 4,
		['level'] = 164,
		['needCoin'] = 33000,
	};
		['166'] = {
		['id'] = 166,
		['starLevel'] = 4,
		['level'] = 165,
		['needCoin'] = 33200,
	};
		['167'] = {
		['id'] = 167,
		['starLevel'] = 4,
		['level'] = 166,
		['needCoin'] = 33400,
	};
		['168'] = {
		['id'] = 168,
		['starLevel'] = 4,
		['level'] = 167,
		['needCoin'] = 33600,
	};
		['169'] = {
		['id'] = 169,
		['starLevel'] = 4,
		['level'] = 168,
		['needCoin'] = 33800,
	};
		['170'] = {
		['id'] = 170,
		['starLevel'] = 4,
		['level'] = 169,
		['needCoin'] = 34000,
	};
		['171'] = {
		['id'] = 171,
		['starLevel'] = 4,
		['level'] = 170,
		['needCoin'] = 34200,
	};
		['172'] = {
		['id'] = 172,
		['starLevel'] = 4,
		['level'] = 171,
		['needCoin'] = 34400,
	};
		['173'] = {
		['id'] = 173,
		['starLevel'] = 4,
		['level'] = 172,
		['needCoin'] = 34600,
	};
		['174'] = {
		['id'] = 174,
		['starLevel'] = 4,
		['level'] = 173,
		['needCoin'] = 34800,
	};
		['175'] = {
		['id'] = 175,
		['starLevel'] = 4,
		['level'] = 174,
		['needCoin'] = 35000,
	};
		['176'] = {
		['id'] = 176,
		['starLevel'] = 4,
		['level'] = 175,
		['needCoin'] = 35200,
	};
		['177'] = {
		['id'] = 177,
		['starLevel'] = 4,
		['level'] = 176,
		['needCoin'] = 35400,
	};
		['178'] = {
		['id'] = 178,
		['starLevel'] = 4,
		['level'] = 177,
		['needCoin'] = 35600,
	};
		['179'] = {
		['id'] = 179,
		['starLevel'] = 4,
		['level'] = 178,
		['needCoin'] = 35800,
	};
		['180'] = {
		['id'] = 180,
		['starLevel'] = 4,
		['level'] = 179,
		['needCoin'] = 36000,
	};
		['181'] = {
		['id'] = 181,
		['starLevel'] = 4,
		['level'] = 180,
		['needCoin'] = 36200,
	};
		['182'] = {
		['id'] = 182,
		['starLevel'] = 4,
		['level'] = 181,
		['needCoin'] = 36400,
	};
		['183'] = {
		['id'] = 183,
		['starLevel'] = 4,
		['level'] = 182,
		['needCoin'] = 36600,
	};
		['184'] = {
		['id'] = 184,
		['starLevel'] = 4,
		['level'] = 183,
		['needCoin'] = 36800,
	};
		['185'] = {
		['id'] = 185,
		['starLevel'] = 4,
		['level'] = 184,
		['needCoin'] = 37000,
	};
		['186'] = {
		['id'] = 186,
		['starLevel'] = 4,
		['level'] = 185,
		['needCoin'] = 37200,
	};
		['187'] = {
		['id'] = 187,
		['starLevel'] = 4,
		['level'] = 186,
		['needCoin'] = 37400,
	};
		['188'] = {
		['id'] = 188,
		['starLevel'] = 4,
		['level'] = 187,
		['needCoin'] = 37600,
	};
		['189'] = {
		['id'] = 189,
		['starLevel'] = 4,
		['level'] = 188,
		['needCoin'] = 37800,
	};
		['190'] = {
		['id'] = 190,
		['starLevel'] = 4,
		['level'] = 189,
		['needCoin'] = 38000,
	};
		['191'] = {
		['id'] = 191,
		['starLevel'] = 4,
		['level'] = 190,
		['needCoin'] = 38200,
	};
		['192'] = {
		['id'] = 192,
		['starLevel'] = 4,
		['level'] = 191,
		['needCoin'] = 38400,
	};
		['193'] = {
		['id'] = 193,
		['starLevel'] = 4,
		['level'] = 192,
		['needCoin'] = 38600,
	};
		['194'] = {
		['id'] = 194,
		['starLevel'] = 4,
		['level'] = 193,
		['needCoin'] = 38800,
	};
		['195'] = {
		['id'] = 195,
		['starLevel'] = 4,
		['level'] = 194,
		['needCoin'] = 39000,
	};
		['196'] = {
		['id'] = 196,
		['starLevel'] = 4,
		['level'] = 195,
		['needCoin'] = 39200,
	};
		['197'] = {
		['id'] = 197,
		['starLevel'] = 4,
		['level'] = 196,
		['needCoin'] = 39400,
	};
		['198'] = {
		['id'] = 198,
		['starLevel'] = 4,
		['level'] = 197,
		['needCoin'] = 39600,
	};
		['199'] = {
		['id'] = 199,
		['starLevel'] = 4,
		['level'] = 198,
		['needCoin'] = 39800,
	};
		['200'] = {
		['id'] = 200,
		['starLevel'] = 4,
		['level'] = 199,
		['needCoin'] = 40000,
	};
		['201'] = {
		['id'] = 201,
		['starLevel'] = 4,
		['level'] = 200,
		['needCoin'] = 40200,
	};
		['202'] = {
		['id'] = 202,
		['starLevel'] = 4,
		['level'] = 201,
		['needCoin'] = 40400,
	};
		['203'] = {
		['id'] = 203,
		['starLevel'] = 4,
		['level'] = 202,
		['needCoin'] = 40600,
	};
		['204'] = {
		['id'] = 204,
		['starLevel'] = 4,
		['level'] = 203,
		['needCoin'] = 40800,
	};
		['205'] = {
		['id'] = 205,
		['starLevel'] = 4,
		['level'] = 204,
		['needCoin'] = 41000,
	};
		['206'] = {
		['id'] = 206,
		['starLevel'] = 4,
		['level'] = 205,
		['needCoin'] = 41200,
	};
		['207'] = {
		['id'] = 207,
		['starLevel'] = 4,
		['level'] = 206,
		['needCoin'] = 41400,
	};
		['208'] = {
		['id'] = 208,
		['starLevel'] = 4,
		['level'] = 207,
		['needCoin'] = 41600,
	};
		['209'] = {
		['id'] = 209,
		['starLevel'] = 4,
		['level'] = 208,
		['needCoin'] = 41800,
	};
		['210'] = {
		['id'] = 210,
		['starLevel'] = 4,
		['level'] = 209,
		['needCoin'] = 42000,
	};
		['211'] = {
		['id'] = 211,
		['starLevel'] = 4,
		['level'] = 210,
		['needCoin'] = 42200,
	};
		['212'] = {
		['id'] = 212,
		['starLevel'] = 4,
		['level'] = 211,
		['needCoin'] = 42400,
	};
		['213'] = {
		['id'] = 213,
		['starLevel'] = 4,
		['level'] = 212,
		['needCoin'] = 42600,
	};
		['214'] = {
		['id'] = 214,
		['starLevel'] = 4,
		['level'] = 213,
		['needCoin'] = 42800,
	};
		['215'] = {
		['id'] = 215,
		['starLevel'] = 4,
		['level'] = 214,
		['needCoin'] = 43000,
	};
		['216'] = {
		['id'] = 216,
		['starLevel'] = 4,
		['level'] = 215,
		['needCoin'] = 43200,
	};
		['217'] = {
		['id'] = 217,
		['starLevel'] = 4,
		['level'] = 216,
		['needCoin'] = 43400,
	};
		['218'] = {
		['id'] = 218,
		['starLevel'] = 4,
		['level'] = 217,
		['needCoin'] = 43600,
	};
		['219'] = {
		['id'] = 219,
		['starLevel'] = 4,
		['level'] = 218,
		['needCoin'] = 43800,
	};
		['220'] = {
		['id'] = 220,
		['starLevel'] = 4,
		['level'] = 219,
		['needCoin'] = 44000,
	};
		['221'] = {
		['id'] = 221,
		['starLevel'] = 4,
		['level'] = 220,
		['needCoin'] = 44200,
	};
		['222'] = {
		['id'] = 222,
		['starLevel'] = 4,
		['level'] = 221,
		['needCoin'] = 44400,
	};
		['223'] = {
		['id'] = 223,
		['starLevel'] = 4,
		['level'] = 222,
		['needCoin'] = 44600,
	};
		['224'] = {
		['id'] = 224,
		['starLevel'] = 4,
		['level'] = 223,
		['needCoin'] = 44800,
	};
		['225'] = {
		['id'] = 225,
		['starLevel'] = 4,
		['level'] = 224,
		['needCoin'] = 45000,
	};
		['226'] = {
		['id'] = 226,
		['starLevel'] = 4,
		['level'] = 225,
		['needCoin'] = 45200,
	};
		['227'] = {
		['id'] = 227,
		['starLevel'] = 4,
		['level'] = 226,
		['needCoin'] = 45400,
	};
		['228'] = {
		['id'] = 228,
		['starLevel'] = 4,
		['level'] = 227,
		['needCoin'] = 45600,
	};
		['229'] = {
		['id'] = 229,
		['starLevel'] = 4,
		['level'] = 228,
		['needCoin'] = 45800,
	};
		['230'] = {
		['id'] = 230,
		['starLevel'] = 4,
		['level'] = 229,
		['needCoin'] = 46000,
	};
		['231'] = {
		['id'] = 231,
		['starLevel'] = 4,
		['level'] = 230,
		['needCoin'] = 46200,
	};
		['232'] = {
		['id'] = 232,
		['starLevel'] = 4,
		['level'] = 231,
		['needCoin'] = 46400,
	};
		['233'] = {
		['id'] = 233,
		['starLevel'] = 4,
		['level'] = 232,
		['needCoin'] = 46600,
	};
		['234'] = {
		['id'] = 234,
		['starLevel'] = 4,
		['level'] = 233,
		['needCoin'] = 46800,
	};
		['235'] = {
		['id'] = 235,
		['starLevel'] = 4,
		['level'] = 234,
		['needCoin'] = 47000,
	};
		['236'] = {
		['id'] = 236,
		['starLevel'] = 4,
		['level'] = 235,
		['needCoin'] = 47200,
	};
		['237'] = {
		['id'] = 237,
		['starLevel'] = 4,
		['level'] = 236,
		['needCoin'] = 47400,
	};
		['238'] = {
		['id'] = 238,
		['starLevel'] = 4,
		['level'] = 237,
		['needCoin'] = 47600,
	};
		['239'] = {
		['id'] = 239,
		['starLevel'] = 4,
		['level'] = 238,
		['needCoin'] = 47800,
	};
		['240'] = {
		['id'] = 240,
		['starLevel'] = 4,
		['level'] = 239,
		['needCoin'] = 48000,
	};
		['241'] = {
		['id'] = 241,
		['starLevel'] = 4,
		['level'] = 240,
		['needCoin'] = 48200,
	};
		['242'] = {
		['id'] = 242,
		['starLevel'] = 4,
		['level'] = 241,
		['needCoin'] = 48400,
	};
		['243'] = {
		['id'] = 243,
		['starLevel'] = 4,
		['level'] = 242,
		['needCoin'] = 48600,
	};
		['244'] = {
		['id'] = 244,
		['starLevel'] = 4,
		['level'] = 243,
		['needCoin'] = 48800,
	};
		['245'] = {
		['id'] = 245,
		['starLevel'] = 4,
		['level'] = 244,
		['needCoin'] = 49000,
	};
		['246'] = {
		['id'] = 246,
		['starLevel'] = 4,
		['level'] = 245,
		['needCoin'] = 49200,
	};
		['247'] = {
		['id'] = 247,
		['starLevel'] = 4,
		['level'] = 246,
		['needCoin'] = 49400,
	};
		['248'] = {
		['id'] = 248,
		['starLevel'] = 4,
		['level'] = 247,
		['needCoin'] = 49600,
	};
		['249'] = {
		['id'] = 249,
		['starLevel'] = 4,
		['level'] = 248,
		['needCoin'] = 49800,
	};
		['250'] = {
		['id'] = 250,
		['starLevel'] = 4,
		['level'] = 249,
		['needCoin'] = 50000,
	};
		['251'] = {
		['id'] = 251,
		['starLevel'] = 4,
		['level'] = 250,
		['needCoin'] = 50200,
	};
		['252'] = {
		['id'] = 252,
		['starLevel'] = 4,
		['level'] = 251,
		['needCoin'] = 50400,
	};
		['253'] = {
		['id'] = 253,
		['starLevel'] = 4,
		['level'] = 252,
		['needCoin'] = 50600,
	};
		['254'] = {
		['id'] = 254,
		['starLevel'] = 4,
		['level'] = 253,
		['needCoin'] = 50800,
	};
		['255'] = {
		['id'] = 255,
		['starLevel'] = 4,
		['level'] = 254,
		['needCoin'] = 51000,
	};
		['256'] = {
		['id'] = 256,
		['starLevel'] = 4,
		['level'] = 255,
		['needCoin'] = 51200,
	};
		['257'] = {
		['id'] = 257,
		['starLevel'] = 4,
		['level'] = 256,
		['needCoin'] = 51400,
	};
		['258'] = {
		['id'] = 258,
		['starLevel'] = 4,
		['level'] = 257,
		['needCoin'] = 51600,
	};
		['259'] = {
		['id'] = 259,
		['starLevel'] = 4,
		['level'] = 258,
		['needCoin'] = 51800,
	};
		['260'] = {
		['id'] = 260,
		['starLevel'] = 4,
		['level'] = 259,
		['needCoin'] = 52000,
	};
		['261'] = {
		['id'] = 261,
		['starLevel'] = 4,
		['level'] = 260,
		['needCoin'] = 52200,
	};
		['262'] = {
		['id'] = 262,
		['starLevel'] = 4,
		['level'] = 261,
		['needCoin'] = 52400,
	};
		['263'] = {
		['id'] = 263,
		['starLevel'] = 4,
		['level'] = 262,
		['needCoin'] = 52600,
	};
		['264'] = {
		['id'] = 264,
		['starLevel'] = 4,
		['level'] = 263,
		['needCoin'] = 52800,
	};
		['265'] = {
		['id'] = 265,
		['starLevel'] = 4,
		['level'] = 264,
		['needCoin'] = 53000,
	};
		['266'] = {
		['id'] = 266,
		['starLevel'] = 4,
		['level'] = 265,
		['needCoin'] = 53200,
	};
		['267'] = {
		['id'] = 267,
		['starLevel'] = 4,
		['level'] = 266,
		['needCoin'] = 53400,
	};
		['268'] = {
		['id'] = 268,
		['starLevel'] = 4,
		['level'] = 267,
		['needCoin'] = 53600,
	};
		['269'] = {
		['id'] = 269,
		['starLevel'] = 4,
		['level'] = 268,
		['needCoin'] = 53800,
	};
		['270'] = {
		['id'] = 270,
		['starLevel'] = 4,
		['level'] = 269,
		['needCoin'] = 54000,
	};
		['271'] = {
		['id'] = 271,
		['starLevel'] = 4,
		['level'] = 270,
		['needCoin'] = 54200,
	};
		['272'] = {
		['id'] = 272,
		['starLevel'] = 4,
		['level'] = 271,
		['needCoin'] = 54400,
	};
		['273'] = {
		['id'] = 273,
		['starLevel'] = 4,
		['level'] = 272,
		['needCoin'] = 54600,
	};
		['274'] = {
		['id'] = 274,
		['starLevel'] = 4,
		['level'] = 273,
		['needCoin'] = 54800,
	};
		['275'] = {
		['id'] = 275,
		['starLevel'] = 4,
		['level'] = 274,
		['needCoin'] = 55000,
	};
		['276'] = {
		['id'] = 276,
		['starLevel'] = 4,
		['level'] = 275,
		['needCoin'] = 55200,
	};
		['277'] = {
		['id'] = 277,
		['starLevel'] = 4,
		['level'] = 276,
		['needCoin'] = 55400,
	};
		['278'] = {
		['id'] = 278,
		['starLevel'] = 4,
		['level'] = 277,
		['needCoin'] = 55600,
	};
		['279'] = {
		['id'] = 279,
		['starLevel'] = 4,
		['level'] = 278,
		['needCoin'] = 55800,
	};
		['280'] = {
		['id'] = 280,
		['starLevel'] = 4,
		['level'] = 279,
		['needCoin'] = 56000,
	};
		['281'] = {
		['id'] = 281,
		['starLevel'] = 4,
		['level'] = 280,
		['needCoin'] = 56200,
	};
		['282'] = {
		['id'] = 282,
		['starLevel'] = 4,
		['level'] = 281,
		['needCoin'] = 56400,
	};
		['283'] = {
		['id'] = 283,
		['starLevel'] = 4,
		['level'] = 282,
		['needCoin'] = 56600,
	};
		['284'] = {
		['id'] = 284,
		['starLevel'] = 4,
		['level'] = 283,
		['needCoin'] = 56800,
	};
		['285'] = {
		['id'] = 285,
		['starLevel'] = 4,
		['level'] = 284,
		['needCoin'] = 57000,
	};
		['286'] = {
		['id'] = 286,
		['starLevel'] = 4,
		['level'] = 285,
		['needCoin'] = 57200,
	};
		['287'] = {
		['id'] = 287,
		['starLevel'] = 4,
		['level'] = 286,
		['needCoin'] = 57400,
	};
		['288'] = {
		['id'] = 288,
		['starLevel'] = 4,
		['level'] = 287,
		['needCoin'] = 57600,
	};
		['289'] = {
		['id'] = 289,
		['starLevel'] = 4,
		['level'] = 288,
		['needCoin'] = 57800,
	};
		['290'] = {
		['id'] = 290,
		['starLevel'] = 4,
		['level'] = 289,
		['needCoin'] = 58000,
	};
		['291'] = {
		['id'] = 291,
		['starLevel'] = 4,
		['level'] = 290,
		['needCoin'] = 58200,
	};
		['292'] = {
		['id'] = 292,
		['starLevel'] = 4,
		['level'] = 291,
		['needCoin'] = 58400,
	};
		['293'] = {
		['id'] = 293,
		['starLevel'] = 4,
		['level'] = 292,
		['needCoin'] = 58600,
	};
		['294'] = {
		['id'] = 294,
		['starLevel'] = 4,
		['level'] = 293,
		['needCoin'] = 58800,
	};
		['295'] = {
		['id'] = 295,
		['starLevel'] = 4,
		['level'] = 294,
		['needCoin'] = 59000,
	};
		['296'] = {
		['id'] = 296,
		['starLevel'] = 4,
		['level'] = 295,
		['needCoin'] = 59200,
	};
		['297'] = {
		['id'] = 297,
		['starLevel'] = 4,
		['level'] = 296,
		['needCoin'] = 59400,
	};
		['298'] = {
		['id'] = 298,
		['starLevel'] = 4,
		['level'] = 297,
		['needCoin'] = 59600,
	};
		['299'] = {
		['id'] = 299,
		['starLevel'] = 4,
		['level'] = 298,
		['needCoin'] = 59800,
	};
		['300'] = {
		['id'] = 300,
		['starLevel'] = 4,
		['level'] = 299,
		['needCoin'] = 60000,
	};
		['301'] = {
		['id'] = 301,
		['starLevel'] = 4,
		['level'] = 300,
		['needCoin'] = 60200,
	};
		['302'] = {
		['id'] = 302,
		['starLevel'] = 5,
		['level'] = 0,
		['needCoin'] = 250,
	};
		['303'] = {
		['id'] = 303,
		['starLevel'] = 5,
		['level'] = 1,
		['needCoin'] = 500,
	};
		['304'] = {
		['id'] = 304,
		['starLevel'] = 5,
		['level'] = 2,
		['needCoin'] = 750,
	};
		['305'] = {
		['id'] = 305,
		['starLevel'] = 5,
		['level'] = 3,
		['needCoin'] = 1000,
	};
		['306'] = {
		['id'] = 306,
		['starLevel'] = 5,
		['level'] = 4,
		['needCoin'] = 1250,
	};
		['307'] = {
		['id'] = 307,
		['starLevel'] = 5,
		['level'] = 5,
		['needCoin'] = 1500,
	};
		['308'] = {
		['id'] = 308,
		['starLevel'] = 5,
		['level'] = 6,
		['needCoin'] = 1750,
	};
		['309'] = {
		['id'] = 309,
		['starLevel'] = 5,
		['level'] = 7,
		['needCoin'] = 2000,
	};
		['310'] = {
		['id'] = 310,
		['starLevel'] = 5,
		['level'] = 8,
		['needCoin'] = 2250,
	};
		['311'] = {
		['id'] = 311,
		['starLevel'] = 5,
		['level'] = 9,
		['needCoin'] = 2500,
	};
		['312'] = {
		['id'] = 312,
		['starLevel'] = 5,
		['level'] = 10,
		['needCoin'] = 2750,
	};
		['313'] = {
		['id'] = 313,
		['starLevel'] = 5,
		['level'] = 11,
		['needCoin'] = 3000,
	};
		['314'] = {
		['id'] = 314,
		['starLevel'] = 5,
		['level'] = 12,
		['needCoin'] = 3250,
	};
		['315'] = {
		['id'] = 315,
		['starLevel'] = 5,
		['level'] = 13,
		['needCoin'] = 3500,
	};
		['316'] = {
		['id'] = 316,
		['starLevel'] = 5,
		['level'] = 14,
		['needCoin'] = 3750,
	};
		['317'] = {
		['id'] = 317,
		['starLevel'] = 5,
		['level'] = 15,
		['needCoin'] = 4000,
	};
		['318'] = {
		['id'] = 318,
		['starLevel'] = 5,
		['level'] = 16,
		['needCoin'] = 4250,
	};
		['319'] = {
		['id'] = 319,
		['starLevel'] = 5,
		['level'] = 17,
		['needCoin'] = 4500,
	};
		['320'] = {
		['id'] = 320,
		['starLevel'] = 5,
		['level'] = 18,
		['needCoin'] = 4750,
	};
		['321'] = {
		['id'] = 321,
		['starLevel'] = 5,
		['level'] = 19,
		['needCoin'] = 5000,
	};
		['322'] = {
		['id'] = 322,
		['starLevel'] = 5,
		['level'] = 20,
		['needCoin'] = 5250,
	};
		['323'] = {
		['id'] = 323,
		['starLevel'] = 5,
		['level'] = 21,
		['needCoin'] = 5500,
	};
		['324'] = {
		['id'] = 324,
		['starLevel'] = 5,
		['level'] = 22,
		['needCoin'] = 5750,
	};
		['325'] = {
		['id'] = 325,
		['starLevel'] = 5,
		['level'] = 23,
		['needCoin'] = 6000,
	};
		['326'] = {
		['id'] = 326,
		['starLevel'] = 5,
		['level'] = 24,
		['needCoin'] = 6250,
	};
		['327'] = {
		['id'] = 327,
		['starLevel'] = 5,
		['level'] = 25,
		['needCoin'] = 6500,
	};
		['328'] = {
		['id'] = 328,
		['starLevel'] = 5,
		['level'] = 26,
		['needCoin'] = 6750,
	};
		['329'] = {
		['id'] = 329,
		['starLevel'] = 5,
		['level'] = 27,
		['needCoin'] = 7000,
	};
		['330'] = {
		['id'] = 330,
		['starLevel'] = 5,
		['level'] = 28,
		['needCoin'] = 7250,
	};
		['331'] = {
		['id'] = 331,
		['starLevel'] = 5,
		['level'] = 29,
		['needCoin'] = 7500,
	};
		['332'] = {
		['id'] = 332,
		['starLevel'] = 5,
		['level'] = 30,
		['needCoin'] = 7750,
	};
		['333'] = {
		['id'] = 333,
		['starLevel'] = 5,
		['level'] = 31,
		['needCoin'] = 8000,
	};
		['334'] = {
		['id'] = 334,
		['starLevel'] = 5,
		['level'] = 32,
		['needCoin'] = 8250,
	};
		['335'] = {
		['id'] = 335,
		['starLevel'] = 5,
		['level'] = 33,
		['needCoin'] = 8500,
	};
		['336'] = {
		['id'] = 336,
		['starLevel'] = 5,
		['level'] = 34,
		['needCoin'] = 8750,
	};
		['337'] = {
		['id'] = 337,
		['starLevel'] = 5,
		['level'] = 35,
		['needCoin'] = 9000,
	};
		['338'] = {
		['id'] = 338,
		['starLevel'] = 5,
		['level'] = 36,
		['needCoin'] = 9250,
	};
		['339'] = {
		['id'] = 339,
		['starLevel'] = 5,
		['level'] = 37,
		['needCoin'] = 9500,
	};
		['340'] = {
		['id'] = 340,
		['starLevel'] = 5,
		['level'] = 38,
		['needCoin'] = 9750,
	};
		['341'] = {
		['id'] = 341,
		['starLevel'] = 5,
		['level'] = 39,
		['needCoin'] = 10000,
	};
		['342'] = {
		['id'] = 342,
		['starLevel'] = 5,
		['level'] = 40,
		['needCoin'] = 10250,
	};
		['343'] = {
		['id'] = 343,
		['starLevel'] = 5,
		['level'] = 41,
		['needCoin'] = 10500,
	};
		['344'] = {
		['id'] = 344,
		['starLevel'] = 5,
		['level'] = 42,
		['needCoin'] = 10750,
	};
		['345'] = {
		['id'] = 345,
		['starLevel'] = 5,
		['level'] = 43,
		['needCoin'] = 11000,
	};
		['346'] = {
		['id'] = 346,
		['starLevel'] = 5,
		['level'] = 44,
		['needCoin'] = 11250,
	};
		['347'] = {
		['id'] = 347,
		['starLevel'] = 5,
		['level'] = 45,
		['needCoin'] = 11500,
	};
		['348'] = {
		['id'] = 348,
		['starLevel'] = 5,
		['level'] = 46,
		['needCoin'] = 11750,
	};
		['349'] = {
		['id'] = 349,
		['starLevel'] = 5,
		['level'] = 47,
		['needCoin'] = 12000,
	};
		['350'] = {
		['id'] = 350,
		['starLevel'] = 5,
		['level'] = 48,
		['needCoin'] = 12250,
	};
		['351'] = {
		['id'] = 351,
		['starLevel'] = 5,
		['level'] = 49,
		['needCoin'] = 12500,
	};
		['352'] = {
		['id'] = 352,
		['starLevel'] = 5,
		['level'] = 50,
		['needCoin'] = 12750,
	};
		['353'] = {
		['id'] = 353,
		['starLevel'] = 5,
		['level'] = 51,
		['needCoin'] = 13000,
	};
		['354'] = {
		['id'] = 354,
		['starLevel'] = 5,
		['level'] = 52,
		['needCoin'] = 13250,
	};
		['355'] = {
		['id'] = 355,
		['starLevel'] = 5,
		['level'] = 53,
		['needCoin'] = 13500,
	};
		['356'] = {
		['id'] = 356,
		['starLevel'] = 5,
		['level'] = 54,
		['needCoin'] = 13750,
	};
		['357'] = {
		['id'] = 357,
		['starLevel'] = 5,
		['level'] = 55,
		['needCoin'] = 14000,
	};
		['358'] = {
		['id'] = 358,
		['starLevel'] = 5,
		['level'] = 56,
		['needCoin'] = 14250,
	};
		['359'] = {
		['id'] = 359,
		['starLevel'] = 5,
		['level'] = 57,
		['needCoin'] = 14500,
	};
		['360'] = {
		['id'] = 360,
		['starLevel'] = 5,
		['level'] = 58,
		['needCoin'] = 14750,
	};
		['361'] = {
		['id'] = 361,
		['starLevel'] = 5,
		['level'] = 59,
		['needCoin'] = 15000,
	};
		['362'] = {
		['id'] = 362,
		['starLevel'] = 5,
		['level'] = 60,
		['needCoin'] = 15250,
	};
		['363'] = {
		['id'] = 363,
		['starLevel'] = 5,
		['level'] = 61,
		['needCoin'] = 15500,
	};
		['364'] = {
		['id'] = 364,
		['starLevel'] = 5,
		['level'] = 62,
		['needCoin'] = 15750,
	};
		['365'] = {
		['id'] = 365,
		['starLevel'] = 5,
		['level'] = 63,
		['needCoin'] = 16000,
	};
		['366'] = {
		['id'] = 366,
		['starLevel'] = 5,
		['level'] = 64,
		['needCoin'] = 16250,
	};
		['367'] = {
		['id'] = 367,
		['starLevel'] = 5,
		['level'] = 65,
		['needCoin'] = 16500,
	};
		['368'] = {
		['id'] = 368,
		['starLevel'] = 5,
		['level'] = 66,
		['needCoin'] = 16750,
	};
		['369'] = {
		['id'] = 369,
		['starLevel'] = 5,
		['level'] = 67,
		['needCoin'] = 17000,
	};
		['370'] = {
		['id'] = 370,
		['starLevel'] = 5,
		['level'] = 68,
		['needCoin'] = 17250,
	};
		['371'] = {
		['id'] = 371,
		['starLevel'] = 5,
		['level'] = 69,
		['needCoin'] = 17500,
	};
		['372'] = {
		['id'] = 372,
		['starLevel'] = 5,
		['level'] = 70,
		['needCoin'] = 17750,
	};
		['373'] = {
		['id'] = 373,
		['starLevel'] = 5,
		['level'] = 71,
		['needCoin'] = 18000,
	};
		['374'] = {
		['id'] = 374,
		['starLevel'] = 5,
		['level'] = 72,
		['needCoin'] = 18250,
	};
		['375'] = {
		['id'] = 375,
		['starLevel'] = 5,
		['level'] = 73,
		['needCoin'] = 18500,
	};
		['376'] = {
		['id'] = 376,
		['starLevel'] = 5,
		['level'] = 74,
		['needCoin'] = 18750,
	};
		['377'] = {
		['id'] = 377,
		['starLevel'] = 5,
		['level'] = 75,
		['needCoin'] = 19000,
	};
		['378'] = {
		['id'] = 378,
		['starLevel'] = 5,
		['level'] = 76,
		['needCoin'] = 19250,
	};
		['379'] = {
		['id'] = 379,
		['starLevel'] = 5,
		['level'] = 77,
		['needCoin'] = 19500,
	};
		['380'] = {
		['id'] = 380,
		['starLevel'] = 5,
		['level'] = 78,
		['needCoin'] = 19750,
	};
		['381'] = {
		['id'] = 381,
		['starLevel'] = 5,
		['level'] = 79,
		['needCoin'] = 20000,
	};
		['382'] = {
		['id'] = 382,
		['starLevel'] = 5,
		['level'] = 80,
		['needCoin'] = 20250,
	};
		['383'] = {
		['id'] = 383,
		['starLevel'] = 5,
		['level'] = 81,
		['needCoin'] = 20500,
	};
		['384'] = {
		['id'] = 384,
		['starLevel'] = 5,
		['level'] = 82,
		['needCoin'] = 20750,
	};
		['385'] = {
		['id'] = 385,
		['starLevel'] = 5,
		['level'] = 83,
		['needCoin'] = 21000,
	};
		['386'] = {
		['id'] = 386,
		['starLevel'] = 5,
		['level'] = 84,
		['needCoin'] = 21250,
	};
		['387'] = {
		['id'] = 387,
		['starLevel'] = 5,
		['level'] = 85,
		['needCoin'] = 21500,
	};
		['388'] = {
		['id'] = 388,
		['starLevel'] = 5,
		['level'] = 86,
		['needCoin'] = 21750,
	};
		['389'] = {
		['id'] = 389,
		['starLevel'] = 5,
		['level'] = 87,
		['needCoin'] = 22000,
	};
		['390'] = {
		['id'] = 390,
		['starLevel'] = 5,
		['level'] = 88,
		['needCoin'] = 22250,
	};
		['391'] = {
		['id'] = 391,
		['starLevel'] = 5,
		['level'] = 89,
		['needCoin'] = 22500,
	};
		['392'] = {
		['id'] = 392,
		['starLevel'] = 5,
		['level'] = 90,
		['needCoin'] = 22750,
	};
		['393'] = {
		['id'] = 393,
		['starLevel'] = 5,
		['level'] = 91,
		['needCoin'] = 23000,
	};
		['394'] = {
		['id'] = 394,
		['starLevel'] = 5,
		['level'] = 92,
		['needCoin'] = 23250,
	};
		['395'] = {
		['id'] = 395,
		['starLevel'] = 5,
		['level'] = 93,
		['needCoin'] = 23500,
	};
		['396'] = {
		['id'] = 396,
		['starLevel'] = 5,
		['level'] = 94,
		['needCoin'] = 23750,
	};
		['397'] = {
		['id'] = 397,
		['starLevel'] = 5,
		['level'] = 95,
		['needCoin'] = 24000,
	};
		['398'] = {
		['id'] = 398,
		['starLevel'] = 5,
		['level'] = 96,
		['needCoin'] = 24250,
	};
		['399'] = {
		['id'] = 399,
		['starLevel'] = 5,
		['level'] = 97,
		['needCoin'] = 24500,
	};
		['400'] = {
		['id'] = 400,
		['starLevel'] = 5,
		['level'] = 98,
		['needCoin'] = 24750,
	};
		['401'] = {
		['id'] = 401,
		['starLevel'] = 5,
		['level'] = 99,
		['needCoin'] = 25000,
	};
		['402'] = {
		['id'] = 402,
		['starLevel'] = 5,
		['level'] = 100,
		['needCoin'] = 25250,
	};
		['403'] = {
		['id'] = 403,
		['starLevel'] = 5,
		['level'] = 101,
		['needCoin'] = 25500,
	};
		['404'] = {
		['id'] = 404,
		['starLevel'] = 5,
		['level'] = 102,
		['needCoin'] = 25750,
	};
		['405'] = {
		['id'] = 405,
		['starLevel'] = 5,
		['level'] = 103,
		['needCoin'] = 26000,
	};
		['406'] = {
		['id'] = 406,
		['starLevel'] = 5,
		['level'] = 104,
		['needCoin'] = 26250,
	};
		['407'] = {
		['id'] = 407,
		['starLevel'] = 5,
		['level'] = 105,
		['needCoin'] = 26500,
	};
		['408'] = {
		['id'] = 408,
		['starLevel'] = 5,
		['level'] = 106,
		['needCoin'] = 26750,
	};
		['409'] = {
		['id'] = 409,
		['starLevel'] = 5,
		['level'] = 107,
		['needCoin'] = 27000,
	};
		['410'] = {
		['id'] = 410,
		['starLevel'] = 5,
		['level'] = 108,
		['needCoin'] = 27250,
	};
		['411'] = {
		['id'] = 411,
		['starLevel'] = 5,
		['level'] = 109,
		['needCoin'] = 27500,
	};
		['412'] = {
		['id'] = 412,
		['starLevel'] = 5,
		['level'] = 110,
		['needCoin'] = 27750,
	};
		['413'] = {
		['id'] = 413,
		['starLevel'] = 5,
		['level'] = 111,
		['needCoin'] = 28000,
	};
		['414'] = {
		['id'] = 414,
		['starLevel'] = 5,
		['level'] = 112,
		['needCoin'] = 28250,
	};
		['415'] = {
		['id'] = 415,
		['starLevel'] = 5,
		['level'] = 113,
		['needCoin'] = 28500,
	};
		['416'] = {
		['id'] = 416,
		['starLevel'] = 5,
		['level'] = 114,
		['needCoin'] = 28750,
	};
		['417'] = {
		['id'] = 417,
		['starLevel'] = 5,
		['level'] = 115,
		['needCoin'] = 29000,
	};
		['418'] = {
		['id'] = 418,
		['starLevel'] = 5,
		['level'] = 116,
		['needCoin'] = 29250,
	};
		['419'] = {
		['id'] = 419,
		['starLevel'] = 5,
		['level'] = 117,
		['needCoin'] = 29500,
	};
		['420'] = {
		['id'] = 420,
		['starLevel'] = 5,
		['level'] = 118,
		['needCoin'] = 29750,
	};
		['421'] = {
		['id'] = 421,
		['starLevel'] = 5,
		['level'] = 119,
		['needCoin'] = 30000,
	};
		['422'] = {
		['id'] = 422,
		['starLevel'] = 5,
		['level'] = 120,
		['needCoin'] = 30250,
	};
		['423'] = {
		['id'] = 423,
		['starLevel'] = 5,
		['level'] = 121,
		['needCoin'] = 30500,
	};
		['424'] = {
		['id'] = 424,
		['starLevel'] = 5,
		['level'] = 122,
		['needCoin'] = 30750,
	};
		['425'] = {
		['id'] = 425,
		['starLevel'] = 5,
		['level'] = 123,
		['needCoin'] = 31000,
	};
		['426'] = {
		['id'] = 426,
		['starLevel'] = 5,
		['level'] = 124,
		['needCoin'] = 31250,
	};
		['427'] = {
		['id'] = 427,
		['starLevel'] = 5,
		['level'] = 125,
		['needCoin'] = 31500,
	};
		['428'] = {
		['id'] = 428,
		['starLevel'] = 5,
		['level'] = 126,
		['needCoin'] = 31750,
	};
		['429'] = {
		['id'] = 429,
		['starLevel'] = 5,
		['level'] = 127,
		['needCoin'] = 32000,
	};
		['430'] = {
		['id'] = 430,
		['starLevel'] = 5,
		['level'] = 128,
		['needCoin'] = 32250,
	};
		['431'] = {
		['id'] = 431,
		['starLevel'] = 5,
		['level'] = 129,
		['needCoin'] = 32500,
	};
		['432'] = {
		['id'] = 432,
		['starLevel'] = 5,
		['level'] = 130,
		['needCoin'] = 32750,
	};
		['433'] = {
		['id'] = 433,
		['starLevel'] = 5,
		['level'] = 131,
		['needCoin'] = 33000,
	};
		['434'] = {
		['id'] = 434,
		['starLevel'] = 5,
		['level'] = 132,
		['needCoin'] = 33250,
	};
		['435'] = {
		['id'] = 435,
		['starLevel'] = 5,
		['level'] = 133,
		['needCoin'] = 33500,
	};
		['436'] = {
		['id'] = 436,
		['starLevel'] = 5,
		['level'] = 134,
		['needCoin'] = 33750,
	};
		['437'] = {
		['id'] = 437,
		['starLevel'] = 5,
		['level'] = 135,
		['needCoin'] = 34000,
	};
		['438'] = {
		['id'] = 438,
		['starLevel'] = 5,
		['level'] = 136,
		['needCoin'] = 34250,
	};
		['439'] = {
		['id'] = 439,
		['starLevel'] = 5,
		['level'] = 137,
		['needCoin'] = 34500,
	};
		['440'] = {
		['id'] = 440,
		['starLevel'] = 5,
		['level'] = 138,
		['needCoin'] = 34750,
	};
		['441'] = {
		['id'] = 441,
		['starLevel'] = 5,
		['level'] = 139,
		['needCoin'] = 35000,
	};
		['442'] = {
		['id'] = 442,
		['starLevel'] = 5,
		['level'] = 140,
		['needCoin'] = 35250,
	};
		['443'] = {
		['id'] = 443,
		['starLevel'] = 5,
		['level'] = 141,
		['needCoin'] = 35500,
	};
		['444'] = {
		['id'] = 444,
		['starLevel'] = 5,
		['level'] = 142,
		['needCoin'] = 35750,
	};
		['445'] = {
		['id'] = 445,
		['starLevel'] = 5,
		['level'] = 143,
		['needCoin'] = 36000,
	};
		['446'] = {
		['id'] = 446,
		['starLevel'] = 5,
		['level'] = 144,
		['needCoin'] = 36250,
	};
		['447'] = {
		['id'] = 447,
		['starLevel'] = 5,
		['level'] = 145,
		['needCoin'] = 36500,
	};
		['448'] = {
		['id'] = 448,
		['starLevel'] = 5,
		['level'] = 146,
		['needCoin'] = 36750,
	};
		['449'] = {
		['id'] = 449,
		['starLevel'] = 5,
		['level'] = 147,
		['needCoin'] = 37000,
	};
		['450'] = {
		['id'] = 450,
		['starLevel'] = 5,
		['level'] = 148,
		['needCoin'] = 37250,
	};
		['451'] = {
		['id'] = 451,
		['starLevel'] = 5,
		['level'] = 149,
		['needCoin'] = 37500,
	};
		['452'] = {
		['id'] = 452,
		['starLevel'] = 5,
		['level'] = 150,
		['needCoin'] = 37750,
	};
		['453'] = {
		['id'] = 453,
		['starLevel'] = 5,
		['level'] = 151,
		['needCoin'] = 38000,
	};
		['454'] = {
		['id'] = 454,
		['starLevel'] = 5,
		['level'] = 152,
		['needCoin'] = 38250,
	};
		['455'] = {
		['id'] = 455,
		['starLevel'] = 5,
		['level'] = 153,
		['needCoin'] = 38500,
	};
		['456'] = {
		['id'] = 456,
		['starLevel'] = 5,
		['level'] = 154,
		['needCoin'] = 38750,
	};
		['457'] = {
		['id'] = 457,
		['starLevel'] = 5,
		['level'] = 155,
		['needCoin'] = 39000,
	};
		['458'] = {
		['id'] = 458,
		['starLevel'] = 5,
		['level'] = 156,
		['needCoin'] = 39250,
	};
		['459'] = {
		['id'] = 459,
		['starLevel'] = 5,
		['level'] = 157,
		['needCoin'] = 39500,
	};
		['460'] = {
		['id'] = 460,
		['starLevel'] = 5,
		['level'] = 158,
		['needCoin'] = 39750,
	};
		['461'] = {
		['id'] = 461,
		['starLevel'] = 5,
		['level'] = 159,
		['needCoin'] = 40000,
	};
		['462'] = {
		['id'] = 462,
		['starLevel'] = 5,
		['level'] = 160,
		['needCoin'] = 40250,
	};
		['463'] = {
		['id'] = 463,
		['starLevel'] = 5,
		['level'] = 161,
		['needCoin'] = 40500,
	};
		['464'] = {
		['id'] = 464,
		['starLevel'] = 5,
		['level'] = 162,
		['needCoin'] = 40750,
	};
		['465'] = {
		['id'] = 465,
		['starLevel'] = 5,
		['level'] = 163,
		['needCoin'] = 41000,
	};
		['466'] = {
		['id'] = 466,
		['starLevel'] = 5,
		['level'] = 164,
		['needCoin'] = 41250,
	};
		['467'] = {
		['id'] = 467,
		['starLevel'] = 5,
		['level'] = 165,
		['needCoin'] = 41500,
	};
		['468'] = {
		['id'] = 468,
		['starLevel'] = 5,
		['level'] = 166,
		['needCoin'] = 41750,
	};
		['469'] = {
		['id'] = 469,
		['starLevel'] = 5,
		['level'] = 167,
		['needCoin'] = 42000,
	};
		['470'] = {
		['id'] = 470,
		['starLevel'] = 5,
		['level'] = 168,
		['needCoin'] = 42250,
	};
		['471'] = {
		['id'] = 471,
		['starLevel'] = 5,
		['level'] = 169,
		['needCoin'] = 42500,
	};
		['472'] = {
		['id'] = 472,
		['starLevel'] = 5,
		['level'] = 170,
		['needCoin'] = 42750,
	};
		['473'] = {
		['id'] = 473,
		['starLevel'] = 5,
		['level'] = 171,
		['needCoin'] = 43000,
	};
		['474'] = {
		['id'] = 474,
		['starLevel'] = 5,
		['level'] = 172,
		['needCoin'] = 43250,
	};
		['475'] = {
		['id'] = 475,
		['starLevel'] = 5,
		['level'] = 173,
		['needCoin'] = 43500,
	};
		['476'] = {
		['id'] = 476,
		['starLevel'] = 5,
		['level'] = 174,
		['needCoin'] = 43750,
	};
		['477'] = {
		['id'] = 477,
		['starLevel'] = 5,
		['level'] = 175,
		['needCoin'] = 44000,
	};
		['478'] = {
		['id'] = 478,
		['starLevel'] = 5,
		['level'] = 176,
		['needCoin'] = 44250,
	};
		['479'] = {
		['id'] = 479,
		['starLevel'] = 5,
		['level'] = 177,
		['needCoin'] = 44500,
	};
		['480'] = {
		['id'] = 480,
		['starLevel'] = 5,
		['level'] = 178,
		['needCoin'] = 44750,
	};
		['481'] = {
		['id'] = 481,
		['starLevel'] = 5,
		['level'] = 179,
		['needCoin'] = 45000,
	};
		['482'] = {
		['id'] = 482,
		['starLevel'] = 5,
		['level'] = 180,
		['needCoin'] = 45250,
	};
		['483'] = {
		['id'] = 483,
		['starLevel'] = 5,
		['level'] = 181,
		['needCoin'] = 45500,
	};
		['484'] = {
		['id'] = 484,
		['starLevel'] = 5,
		['level'] = 182,
		['needCoin'] = 45750,
	};
		['485'] = {
		['id'] = 485,
		['starLevel'] = 5,
		['level'] = 183,
		['needCoin'] = 46000,
	};
		['486'] = {
		['id'] = 486,
		['starLevel'] = 5,
		['level'] = 184,
		['needCoin'] = 46250,
	};
		['487'] = {
		['id'] = 487,
		['starLevel'] = 5,
		['level'] = 185,
		['needCoin'] = 46500,
	};
		['488'] = {
		['id'] = 488,
		['starLevel'] = 5,
		['level'] = 186,
		['needCoin'] = 46750,
	};
		['489'] = {
		['id'] = 489,
		['starLevel'] = 5,
		['level'] = 187,
		['needCoin'] = 47000,
	};
		['490'] = {
		['id'] = 490,
		['starLevel'] = 5,
		['level'] = 188,
		['needCoin'] = 47250,
	};
		['491'] = {
		['id'] = 491,
		['starLevel'] = 5,
		['level'] = 189,
		['needCoin'] = 47500,
	};
		['492'] = {
		['id'] = 492,
		['starLevel'] = 5,
		['level'] = 190,
		['needCoin'] = 47750,
	};
		['493'] = {
		['id'] = 493,
		['starLevel'] = 5,
		['level'] = 191,
		['needCoin'] = 48000,
	};
		['494'] = {
		['id'] = 494,
		['starLevel'] = 5,
		['level'] = 192,
		['needCoin'] = 48250,
	};
		['495'] = {
		['id'] = 495,
		['starLevel'] = 5,
		['level'] = 193,
		['needCoin'] = 48500,
	};
		['496'] = {
		['id'] = 496,
		['starLevel'] = 5,
		['level'] = 194,
		['needCoin'] = 48750,
	};
		['497'] = {
		['id'] = 497,
		['starLevel'] = 5,
		['level'] = 195,
		['needCoin'] = 49000,
	};
		['498'] = {
		['id'] = 498,
		['starLevel'] = 5,
		['level'] = 196,
		['needCoin'] = 49250,
	};
		['499'] = {
		['id'] = 499,
		['starLevel'] = 5,
		['level'] = 197,
		['needCoin'] = 49500,
	};
		['500'] = {
		['id'] = 500,
		['starLevel'] = 5,
		['level'] = 198,
		['needCoin'] = 49750,
	};
		['501'] = {
		['id'] = 501,
		['starLevel'] = 5,
		['level'] = 199,
		['needCoin'] = 50000,
	};
		['502'] = {
		['id'] = 502,
		['starLevel'] = 5,
		['level'] = 200,
		['needCoin'] = 50250,
	};
		['503'] = {
		['id'] = 503,
		['starLevel'] = 5,
		['level'] = 201,
		['needCoin'] = 50500,
	};
		['504'] = {
		['id'] = 504,
		['starLevel'] = 5,
		['level'] = 202,
		['needCoin'] = 50750,
	};
		['505'] = {
		['id'] = 505,
		['starLevel'] = 5,
		['level'] = 203,
		['needCoin'] = 51000,
	};
		['506'] = {
		['id'] = 506,
		['starLevel'] = 5,
		['level'] = 204,
		['needCoin'] = 51250,
	};
		['507'] = {
		['id'] = 507,
		['starLevel'] = 5,
		['level'] = 205,
		['needCoin'] = 51500,
	};
		['508'] = {
		['id'] = 508,
		['starLevel'] = 5,
		['level'] = 206,
		['needCoin'] = 51750,
	};
		['509'] = {
		['id'] = 509,
		['starLevel'] = 5,
		['level'] = 207,
		['needCoin'] = 52000,
	};
		['510'] = {
		['id'] = 510,
		['starLevel'] = 5,
		['level'] = 208,
		['needCoin'] = 52250,
	};
		['511'] = {
		['id'] = 511,
		['starLevel'] = 5,
		['level'] = 209,
		['needCoin'] = 52500,
	};
		['512'] = {
		['id'] = 512,
		['starLevel'] = 5,
		['level'] = 210,
		['needCoin'] = 52750,
	};
		['513'] = {
		['id'] = 513,
		['starLevel'] = 5,
		['level'] = 211,
		['needCoin'] = 53000,
	};
		['514'] = {
		['id'] = 514,
		['starLevel'] = 5,
		['level'] = 212,
		['needCoin'] = 53250,
	};
		['515'] = {
		['id'] = 515,
		['starLevel'] = 5,
		['level'] = 213,
		['needCoin'] = 53500,
	};
		['516'] = {
		['id'] = 516,
		['starLevel'] = 5,
		['level'] = 214,
		['needCoin'] = 53750,
	};
		['517'] = {
		['id'] = 517,
		['starLevel'] = 5,
		['level'] = 215,
		['needCoin'] = 54000,
	};
		['518'] = {
		['id'] = 518,
		['starLevel'] = 5,
		['level'] = 216,
		['needCoin'] = 54250,
	};
		['519'] = {
		['id'] = 519,
		['starLevel'] = 5,
		['level'] = 217,
		['needCoin'] = 54500,
	};
		['520'] = {
		['id'] = 520,
		['starLevel'] = 5,
		['level'] = 218,
		['needCoin'] = 54750,
	};
		['521'] = {
		['id'] = 521,
		['starLevel'] = 5,
		['level'] = 219,
		['needCoin'] = 55000,
	};
		['522'] = {
		['id'] = 522,
		['starLevel'] = 5,
		['level'] = 220,
		['needCoin'] = 55250,
	};
		['523'] = {
		['id'] = 523,
		['starLevel'] = 5,
		['level'] = 221,
		['needCoin'] = 55500,
	};
		['524'] = {
		['id'] = 524,
		['starLevel'] = 5,
		['level'] = 222,
		['needCoin'] = 55750,
	};
		['525'] = {
		['id'] = 525,
		['starLevel'] = 5,
		['level'] = 223,
		['needCoin'] = 56000,
	};
		['526'] = {
		['id'] = 526,
		['starLevel'] = 5,
		['level'] = 224,
		['needCoin'] = 56250,
	};
		['527'] = {
		['id'] = 527,
		['starLevel'] = 5,
		['level'] = 225,
		['needCoin'] = 56500,
	};
		['528'] = {
		['id'] = 528,
		['starLevel'] = 5,
		['level'] = 226,
		['needCoin'] = 56750,
	};
		['529'] = {
		['id'] = 529,
		['starLevel'] = 5,
		['level'] = 227,
		['needCoin'] = 57000,
	};
		['530'] = {
		['id'] = 530,
		['starLevel'] = 5,
		['level'] = 228,
		['needCoin'] = 57250,
	};
		['531'] = {
		['id'] = 531,
		['starLevel'] = 5,
		['level'] = 229,
		['needCoin'] = 57500,
	};
		['532'] = {
		['id'] = 532,
		['starLevel'] = 5,
		['level'] = 230,
		['needCoin'] = 57750,
	};
		['533'] = {
		['id'] = 533,
		['starLevel'] = 5,
		['level'] = 231,
		['needCoin'] = 58000,
	};
		['534'] = {
		['id'] = 534,
		['starLevel'] = 5,
		['level'] = 232,
		['needCoin'] = 58250,
	};
		['535'] = {
		['id'] = 535,
		['starLevel'] = 5,
		['level'] = 233,
		['needCoin'] = 58500,
	};
		['536'] = {
		['id'] = 536,
		['starLevel'] = 5,
		['level'] = 234,
		['needCoin'] = 58750,
	};
		['537'] = {
		['id'] = 537,
		['starLevel'] = 5,
		['level'] = 235,
		['needCoin'] = 59000,
	};
		['538'] = {
		['id'] = 538,
		['starLevel'] = 5,
		['level'] = 236,
		['needCoin'] = 59250,
	};
		['539'] = {
		['id'] = 539,
		['starLevel'] = 5,
		['level'] = 237,
		['needCoin'] = 59500,
	};
		['540'] = {
		['id'] = 540,
		['starLevel'] = 5,
		['level'] = 238,
		['needCoin'] = 59750,
	};
		['541'] = {
		['id'] = 541,
		['starLevel'] = 5,
		['level'] = 239,
		['needCoin'] = 60000,
	};
		['542'] = {
		['id'] = 542,
		['starLevel'] = 5,
		['level'] = 240,
		['needCoin'] = 60250,
	};
		['543'] = {
		['id'] = 543,
		['starLevel'] = 5,
		['level'] = 241,
		['needCoin'] = 60500,
	};
		['544'] = {
		['id'] = 544,
		['starLevel'] = 5,
		['level'] = 242,
		['needCoin'] = 60750,
	};
		['545'] = {
		['id'] = 545,
		['starLevel'] = 5,
		['level'] = 243,
		['needCoin'] = 61000,
	};
		['546'] = {
		['id'] = 546,
		['starLevel'] = 5,
		['level'] = 244,
		['needCoin'] = 61250,
	};
		['547'] = {
		['id'] = 547,
		['starLevel'] = 5,
		['level'] = 245,
		['needCoin'] = 61500,
	};
		['548'] = {
		['id'] = 548,
		['starLevel'] = 5,
		['level'] = 246,
		['needCoin'] = 61750,
	};
		['549'] = {
		['id'] = 549,
		['starLevel'] = 5,
		['level'] = 247,
		['needCoin'] = 62000,
	};
		['550'] = {
		['id'] = 550,
		['starLevel'] = 5,
		['level'] = 248,
		['needCoin'] = 62250,
	};
		['551'] = {
		['id'] = 551,
		['starLevel'] = 5,
		['level'] = 249,
		['needCoin'] = 62500,
	};
		['552'] = {
		['id'] = 552,
		['starLevel'] = 5,
		['level'] = 250,
		['needCoin'] = 62750,
	};
		['553'] = {
		['id'] = 553,
		['starLevel'] = 5,
		['level'] = 251,
		['needCoin'] = 63000,
	};
		['554'] = {
		['id'] = 554,
		['starLevel'] = 5,
		['level'] = 252,
		['needCoin'] = 63250,
	};
		['555'] = {
		['id'] = 555,
		['starLevel'] = 5,
		['level'] = 253,
		['needCoin'] = 63500,
	};
		['556'] = {
		['id'] = 556,
		['starLevel'] = 5,
		['level'] = 254,
		['needCoin'] = 63750,
	};
		['557'] = {
		['id'] = 557,
		['starLevel'] = 5,
		['level'] = 255,
		['needCoin'] = 64000,
	};
		['558'] = {
		['id'] = 558,
		['starLevel'] = 5,
		['level'] = 256,
		['needCoin'] = 64250,
	};
		['559'] = {
		['id'] = 559,
		['starLevel'] = 5,
		['level'] = 257,
		['needCoin'] = 64500,
	};
		['560'] = {
		['id'] = 560,
		['starLevel'] = 5,
		['level'] = 258,
		['needCoin'] = 64750,
	};
		['561'] = {
		['id'] = 561,
		['starLevel'] = 5,
		['level'] = 259,
		['needCoin'] = 65000,
	};
		['562'] = {
		['id'] = 562,
		['starLevel'] = 5,
		['level'] = 260,
		['needCoin'] = 65250,
	};
		['563'] = {
		['id'] = 563,
		['starLevel'] = 5,
		['level'] = 261,
		['needCoin'] = 65500,
	};
		['564'] = {
		['id'] = 564,
		['starLevel'] = 5,
		['level'] = 262,
		['needCoin'] = 65750,
	};
		['565'] = {
		['id'] = 565,
		['starLevel'] = 5,
		['level'] = 263,
		['needCoin'] = 66000,
	};
		['566'] = {
		['id'] = 566,
		['starLevel'] = 5,
		['level'] = 264,
		['needCoin'] = 66250,
	};
		['567'] = {
		['id'] = 567,
		['starLevel'] = 5,
		['level'] = 265,
		['needCoin'] = 66500,
	};
		['568'] = {
		['id'] = 568,
		['starLevel'] = 5,
		['level'] = 266,
		['needCoin'] = 66750,
	};
		['569'] = {
		['id'] = 569,
		['starLevel'] = 5,
		['level'] = 267,
		['needCoin'] = 67000,
	};
		['570'] = {
		['id'] = 570,
		['starLevel'] = 5,
		['level'] = 268,
		['needCoin'] = 67250,
	};
		['571'] = {
		['id'] = 571,
		['starLevel'] = 5,
		['level'] = 269,
		['needCoin'] = 67500,
	};
		['572'] = {
		['id'] = 572,
		['starLevel'] = 5,
		['level'] = 270,
		['needCoin'] = 67750,
	};
		['573'] = {
		['id'] = 573,
		['starLevel'] = 5,
		['level'] = 271,
		['needCoin'] = 68000,
	};
		['574'] = {
		['id'] = 574,
		['starLevel'] = 5,
		['level'] = 272,
		['needCoin'] = 68250,
	};
		['575'] = {
		['id'] = 575,
		['starLevel'] = 5,
		['level'] = 273,
		['needCoin'] = 68500,
	};
		['576'] = {
		['id'] = 576,
		['starLevel'] = 5,
		['level'] = 274,
		['needCoin'] = 68750,
	};
		['577'] = {
		['id'] = 577,
		['starLevel'] = 5,
		['level'] = 275,
		['needCoin'] = 69000,
	};
		['578'] = {
		['id'] = 578,
		['starLevel'] = 5,
		['level'] = 276,
		['needCoin'] = 69250,
	};
		['579'] = {
		['id'] = 579,
		['starLevel'] = 5,
		['level'] = 277,
		['needCoin'] = 69500,
	};
		['580'] = {
		['id'] = 580,
		['starLevel'] = 5,
		['level'] = 278,
		['needCoin'] = 69750,
	};
		['581'] = {
		['id'] = 581,
		['starLevel'] = 5,
		['level'] = 279,
		['needCoin'] = 70000,
	};
		['582'] = {
		['id'] = 582,
		['starLevel'] = 5,
		['level'] = 280,
		['needCoin'] = 70250,
	};
		['583'] = {
		['id'] = 583,
		['starLevel'] = 5,
		['level'] = 281,
		['needCoin'] = 70500,
	};
		['584'] = {
		['id'] = 584,
		['starLevel'] = 5,
		['level'] = 282,
		['needCoin'] = 70750,
	};
		['585'] = {
		['id'] = 585,
		['starLevel'] = 5,
		['level'] = 283,
		['needCoin'] = 71000,
	};
		['586'] = {
		['id'] = 586,
		['starLevel'] = 5,
		['level'] = 284,
		['needCoin'] = 71250,
	};
		['587'] = {
		['id'] = 587,
		['starLevel'] = 5,
		['level'] = 285,
		['needCoin'] = 71500,
	};
		['588'] = {
		['id'] = 588,
		['starLevel'] = 5,
		['level'] = 286,
		['needCoin'] = 71750,
	};
		['589'] = {
		['id'] = 589,
		['starLevel'] = 5,
		['level'] = 287,
		['needCoin'] = 72000,
	};
		['590'] = {
		['id'] = 590,
		['starLevel'] = 5,
		['level'] = 288,
		['needCoin'] = 72250,
	};
		['591'] = {
		['id'] = 591,
		['starLevel'] = 5,
		['level'] = 289,
		['needCoin'] = 72500,
	};
		['592'] = {
		['id'] = 592,
		['starLevel'] = 5,
		['level'] = 290,
		['needCoin'] = 72750,
	};
		['593'] = {
		['id'] = 593,
		['starLevel'] = 5,
		['level'] = 291,
		['needCoin'] = 73000,
	};
		['594'] = {
		['id'] = 594,
		['starLevel'] = 5,
		['level'] = 292,
		['needCoin'] = 73250,
	};
		['595'] = {
		['id'] = 595,
		['starLevel'] = 5,
		['level'] = 293,
		['needCoin'] = 73500,
	};
		['596'] = {
		['id'] = 596,
		['starLevel'] = 5,
		['level'] = 294,
		['needCoin'] = 73750,
	};
		['597'] = {
		['id'] = 597,
		['starLevel'] = 5,
		['level'] = 295,
		['needCoin'] = 74000,
	};
		['598'] = {
		['id'] = 598,
		['starLevel'] = 5,
		['level'] = 296,
		['needCoin'] = 74250,
	};
		['599'] = {
		['id'] = 599,
		['starLevel'] = 5,
		['level'] = 297,
		['needCoin'] = 74500,
	};
		['600'] = {
		['id'] = 600,
		['starLevel'] = 5,
		['level'] = 298,
		['needCoin'] = 74750,
	};
		['601'] = {
		['id'] = 601,
		['starLevel'] = 5,
		['level'] = 299,
		['needCoin'] = 75000,
	};
		['602'] = {
		['id'] = 602,
		['starLevel'] = 5,
		['level'] = 300,
		['needCoin'] = 75250,
	};
		['603'] = {
		['id'] = 603,
		['starLevel'] = 6,
		['level'] = 0,
		['needCoin'] = 300,
	};
		['604'] = {
		['id'] = 604,
		['starLevel'] = 6,
		['level'] = 1,
		['needCoin'] = 600,
	};
		['605'] = {
		['id'] = 605,
		['starLevel'] = 6,
		['level'] = 2,
		['needCoin'] = 900,
	};
		['606'] = {
		['id'] = 606,
		['starLevel'] = 6,
		['level'] = 3,
		['needCoin'] = 1200,
	};
		['607'] = {
		['id'] = 607,
		['starLevel'] = 6,
		['level'] = 4,
		['needCoin'] = 1500,
	};
		['608'] = {
		['id'] = 608,
		['starLevel'] = 6,
		['level'] = 5,
		['needCoin'] = 1800,
	};
		['609'] = {
		['id'] = 609,
		['starLevel'] = 6,
		['level'] = 6,
		['needCoin'] = 2100,
	};
		['610'] = {
		['id'] = 610,
		['starLevel'] = 6,
		['level'] = 7,
		['needCoin'] = 2400,
	};
		['611'] = {
		['id'] = 611,
		['starLevel'] = 6,
		['level'] = 8,
		['needCoin'] = 2700,
	};
		['612'] = {
		['id'] = 612,
		['starLevel'] = 6,
		['level'] = 9,
		['needCoin'] = 3000,
	};
		['613'] = {
		['id'] = 613,
		['starLevel'] = 6,
		['level'] = 10,
		['needCoin'] = 3300,
	};
		['614'] = {
		['id'] = 614,
		['starLevel'] = 6,
		['level'] = 11,
		['needCoin'] = 3600,
	};
		['615'] = {
		['id'] = 615,
		['starLevel'] = 6,
		['level'] = 12,
		['needCoin'] = 3900,
	};
		['616'] = {
		['id'] = 616,
		['starLevel'] = 6,
		['level'] = 13,
		['needCoin'] = 4200,
	};
		['617'] = {
		['id'] = 617,
		['starLevel'] = 6,
		['level'] = 14,
		['needCoin'] = 4500,
	};
		['618'] = {
		['id'] = 618,
		['starLevel'] = 6,
		['level'] = 15,
		['needCoin'] = 4800,
	};
		['619'] = {
		['id'] = 619,
		['starLevel'] = 6,
		['level'] = 16,
		['needCoin'] = 5100,
	};
		['620'] = {
		['id'] = 620,
		['starLevel'] = 6,
		['level'] = 17,
		['needCoin'] = 5400,
	};
		['621'] = {
		['id'] = 621,
		['starLevel'] = 6,
		['level'] = 18,
		['needCoin'] = 5700,
	};
		['622'] = {
		['id'] = 622,
		['starLevel'] = 6,
		['level'] = 19,
		['needCoin'] = 6000,
	};
		['623'] = {
		['id'] = 623,
		['starLevel'] = 6,
		['level'] = 20,
		['needCoin'] = 6300,
	};
		['624'] = {
		['id'] = 624,
		['starLevel'] = 6,
		['level'] = 21,
		['needCoin'] = 6600,
	};
		['625'] = {
		['id'] = 625,
		['starLevel'] = 6,
		['level'] = 22,
		['needCoin'] = 6900,
	};
		['626'] = {
		['id'] = 626,
		['starLevel'] = 6,
		['level'] = 23,
		['needCoin'] = 7200,
	};
		['627'] = {
		['id'] = 627,
		['starLevel'] = 6,
		['level'] = 24,
		['needCoin'] = 7500,
	};
		['628'] = {
		['id'] = 628,
		['starLevel'] = 6,
		['level'] = 25,
		['needCoin'] = 7800,
	};
		['629'] = {
		['id'] = 629,
		['starLevel'] = 6,
		['level'] = 26,
		['needCoin'] = 8100,
	};
		['630'] = {
		['id'] = 630,
		['starLevel'] = 6,
		['level'] = 27,
		['needCoin'] = 8400,
	};
		['631'] = {
		['id'] = 631,
		['starLevel'] = 6,
		['level'] = 28,
		['needCoin'] = 8700,
	};
		['632'] = {
		['id'] = 632,
		['starLevel'] = 6,
		['level'] = 29,
		['needCoin'] = 9000,
	};
		['633'] = {
		['id'] = 633,
		['starLevel'] = 6,
		['level'] = 30,
		['needCoin'] = 9300,
	};
		['634'] = {
		['id'] = 634,
		['starLevel'] = 6,
		['level'] = 31,
		['needCoin'] = 9600,
	};
		['635'] = {
		['id'] = 635,
		['starLevel'] = 6,
		['level'] = 32,
		['needCoin'] = 9900,
	};
		['636'] = {
		['id'] = 636,
		['starLevel'] = 6,
		['level'] = 33,
		['needCoin'] = 10200,
	};
		['637'] = {
		['id'] = 637,
		['starLevel'] = 6,
		['level'] = 34,
		['needCoin'] = 10500,
	};
		['638'] = {
		['id'] = 638,
		['starLevel'] = 6,
		['level'] = 35,
		['needCoin'] = 10800,
	};
		['639'] = {
		['id'] = 639,
		['starLevel'] = 6,
		['level'] = 36,
		['needCoin'] = 11100,
	};
		['640'] = {
		['id'] = 640,
		['starLevel'] = 6,
		['level'] = 37,
		['needCoin'] = 11400,
	};
		['641'] = {
		['id'] = 641,
		['starLevel'] = 6,
		['level'] = 38,
		['needCoin'] = 11700,
	};
		['642'] = {
		['id'] = 642,
		['starLevel'] = 6,
		['level'] = 39,
		['needCoin'] = 12000,
	};
		['643'] = {
		['id'] = 643,
		['starLevel'] = 6,
		['level'] = 40,
		['needCoin'] = 12300,
	};
		['644'] = {
		['id'] = 644,
		['starLevel'] = 6,
		['level'] = 41,
		['needCoin'] = 12600,
	};
		['645'] = {
		['id'] = 645,
		['starLevel'] = 6,
		['level'] = 42,
		['needCoin'] = 12900,
	};
		['646'] = {
		['id'] = 646,
		['starLevel'] = 6,
		['level'] = 43,
		['needCoin'] = 13200,
	};
		['647'] = {
		['id'] = 647,
		['starLevel'] = 6,
		['level'] = 44,
		['needCoin'] = 13500,
	};
		['648'] = {
		['id'] = 648,
		['starLevel'] = 6,
		['level'] = 45,
		['needCoin'] = 13800,
	};
		['649'] = {
		['id'] = 649,
		['starLevel'] = 6,
		['level'] = 46,
		['needCoin'] = 14100,
	};
		['650'] = {
		['id'] = 650,
		['starLevel'] = 6,
		['level'] = 47,
		['needCoin'] = 14400,
	};
		['651'] = {
		['id'] = 651,
		['starLevel'] = 6,
		['level'] = 48,
		['needCoin'] = 14700,
	};
		['652'] = {
		['id'] = 652,
		['starLevel'] = 6,
		['level'] = 49,
		['needCoin'] = 15000,
	};
		['653'] = {
		['id'] = 653,
		['starLevel'] = 6,
		['level'] = 50,
		['needCoin'] = 15300,
	};
		['654'] = {
		['id'] = 654,
		['starLevel'] = 6,
		['level'] = 51,
		['needCoin'] = 15600,
	};
		['655'] = {
		['id'] = 655,
		['starLevel'] = 6,
		['level'] = 52,
		['needCoin'] = 15900,
	};
		['656'] = {
		['id'] = 656,
		['starLevel'] = 6,
		['level'] = 53,
		['needCoin'] = 16200,
	};
		['657'] = {
		['id'] = 657,
		['starLevel'] = 6,
		['level'] = 54,
		['needCoin'] = 16500,
	};
		['658'] = {
		['id'] = 658,
		['starLevel'] = 6,
		['level'] = 55,
		['needCoin'] = 16800,
	};
		['659'] = {
		['id'] = 659,
		['starLevel'] = 6,
		['level'] = 56,
		['needCoin'] = 17100,
	};
		['660'] = {
		['id'] = 660,
		['starLevel'] = 6,
		['level'] = 57,
		['needCoin'] = 17400,
	};
		['661'] = {
		['id'] = 661,
		['starLevel'] = 6,
		['level'] = 58,
		['needCoin'] = 17700,
	};
		['662'] = {
		['id'] = 662,
		['starLevel'] = 6,
		['level'] = 59,
		['needCoin'] = 18000,
	};
		['663'] = {
		['id'] = 663,
		['starLevel'] = 6,
		['level'] = 60,
		['needCoin'] = 18300,
	};
		['664'] = {
		['id'] = 664,
		['starLevel'] = 6,
		['level'] = 61,
		['needCoin'] = 18600,
	};
		['665'] = {
		['id'] = 665,
		['starLevel'] = 6,
		['level'] = 62,
		['needCoin'] = 18900,
	};
		['666'] = {
		['id'] = 666,
		['starLevel'] = 6,
		['level'] = 63,
		['needCoin'] = 19200,
	};
		['667'] = {
		['id'] = 667,
		['starLevel'] = 6,
		['level'] = 64,
		['needCoin'] = 19500,
	};
		['668'] = {
		['id'] = 668,
		['starLevel'] = 6,
		['level'] = 65,
		['needCoin'] = 19800,
	};
		['669'] = {
		['id'] = 669,
		['starLevel'] = 6,
		['level'] = 66,
		['needCoin'] = 20100,
	};
		['670'] = {
		['id'] = 670,
		['starLevel'] = 6,
		['level'] = 67,
		['needCoin'] = 20400,
	};
		['671'] = {
		['id'] = 671,
		['starLevel'] = 6,
		['level'] = 68,
		['needCoin'] = 20700,
	};
		['672'] = {
		['id'] = 672,
		['starLevel'] = 6,
		['level'] = 69,
		['needCoin'] = 21000,
	};
		['673'] = {
		['id'] = 673,
		['starLevel'] = 6,
		['level'] = 70,
		['needCoin'] = 21300,
	};
		['674'] = {
		['id'] = 674,
		['starLevel'] = 6,
		['level'] = 71,
		['needCoin'] = 21600,
	};
		['675'] = {
		['id'] = 675,
		['starLevel'] = 6,
		['level'] = 72,
		['needCoin'] = 21900,
	};
		['676'] = {
		['id'] = 676,
		['starLevel'] = 6,
		['level'] = 73,
		['needCoin'] = 22200,
	};
		['677'] = {
		['id'] = 677,
		['starLevel'] = 6,
		['level'] = 74,
		['needCoin'] = 22500,
	};
		['678'] = {
		['id'] = 678,
		['starLevel'] = 6,
		['level'] = 75,
		['needCoin'] = 22800,
	};
		['679'] = {
		['id'] = 679,
		['starLevel'] = 6,
		['level'] = 76,
		['needCoin'] = 23100,
	};
		['680'] = {
		['id'] = 680,
		['starLevel'] = 6,
		['level'] = 77,
		['needCoin'] = 23400,
	};
		['681'] = {
		['id'] = 681,
		['starLevel'] = 6,
		['level'] = 78,
		['needCoin'] = 23700,
	};
		['682'] = {
		['id'] = 682,
		['starLevel'] = 6,
		['level'] = 79,
		['needCoin'] = 24000,
	};
		['683'] = {
		['id'] = 683,
		['starLevel'] = 6,
		['level'] = 80,
		['needCoin'] = 24300,
	};
		['684'] = {
		['id'] = 684,
		['starLevel'] = 6,
		['level'] = 81,
		['needCoin'] = 24600,
	};
		['685'] = {
		['id'] = 685,
		['starLevel'] = 6,
		['level'] = 82,
		['needCoin'] = 24900,
	};
		['686'] = {
		['id'] = 686,
		['starLevel'] = 6,
		['level'] = 83,
		['needCoin'] = 25200,
	};
		['687'] = {
		['id'] = 687,
		['starLevel'] = 6,
		['level'] = 84,
		['needCoin'] = 25500,
	};
		['688'] = {
		['id'] = 688,
		['starLevel'] = 6,
		['level'] = 85,
		['needCoin'] = 25800,
	};
		['689'] = {
		['id'] = 689,
		['starLevel'] = 6,
		['level'] = 86,
		['needCoin'] = 26100,
	};
		['690'] = {
		['id'] = 690,
		['starLevel'] = 6,
		['level'] = 87,
		['needCoin'] = 26400,
	};
		['691'] = {
		['id'] = 691,
		['starLevel'] = 6,
		['level'] = 88,
		['needCoin'] = 26700,
	};
		['692'] = {
		['id'] = 692,
		['starLevel'] = 6,
		['level'] = 89,
		['needCoin'] = 27000,
	};
		['693'] = {
		['id'] = 693,
		['starLevel'] = 6,
		['level'] = 90,
		['needCoin'] = 27300,
	};
		['694'] = {
		['id'] = 694,
		['starLevel'] = 6,
		['level'] = 91,
		['needCoin'] = 27600,
	};
		['695'] = {
		['id'] = 695,
		['starLevel'] = 6,
		['level'] = 92,
		['needCoin'] = 27900,
	};
		['696'] = {
		['id'] = 696,
		['starLevel'] = 6,
		['level'] = 93,
		['needCoin'] = 28200,
	};
		['697'] = {
		['id'] = 697,
		['starLevel'] = 6,
		['level'] = 94,
		['needCoin'] = 28500,
	};
		['698'] = {
		['id'] = 698,
		['starLevel'] = 6,
		['level'] = 95,
		['needCoin'] = 28800,
	};
		['699'] = {
		['id'] = 699,
		['starLevel'] = 6,
		['level'] = 96,
		['needCoin'] = 29100,
	};
		['700'] = {
		['id'] = 700,
		['starLevel'] = 6,
		['level'] = 97,
		['needCoin'] = 29400,
	};
		['701'] = {
		['id'] = 701,
		['starLevel'] = 6,
		['level'] = 98,
		['needCoin'] = 29700,
	};
		['702'] = {
		['id'] = 702,
		['starLevel'] = 6,
		['level'] = 99,
		['needCoin'] = 30000,
	};
		['703'] = {
		['id'] = 703,
		['starLevel'] = 6,
		['level'] = 100,
		['needCoin'] = 30300,
	};
		['704'] = {
		['id'] = 704,
		['starLevel'] = 6,
		['level'] = 101,
		['needCoin'] = 30600,
	};
		['705'] = {
		['id'] = 705,
		['starLevel'] = 6,
		['level'] = 102,
		['needCoin'] = 30900,
	};
		['706'] = {
		['id'] = 706,
		['starLevel'] = 6,
		['level'] = 103,
		['needCoin'] = 31200,
	};
		['707'] = {
		['id'] = 707,
		['starLevel'] = 6,
		['level'] = 104,
		['needCoin'] = 31500,
	};
		['708'] = {
		['id'] = 708,
		['starLevel'] = 6,
		['level'] = 105,
		['needCoin'] = 31800,
	};
		['709'] = {
		['id'] = 709,
		['starLevel'] = 6,
		['level'] = 106,
		['needCoin'] = 32100,
	};
		['710'] = {
		['id'] = 710,
		['starLevel'] = 6,
		['level'] = 107,
		['needCoin'] = 32400,
	};
		['711'] = {
		['id'] = 711,
		['starLevel'] = 6,
		['level'] = 108,
		['needCoin'] = 32700,
	};
		['712'] = {
		['id'] = 712,
		['starLevel'] = 6,
		['level'] = 109,
		['needCoin'] = 33000,
	};
		['713'] = {
		['id'] = 713,
		['starLevel'] = 6,
		['level'] = 110,
		['needCoin'] = 33300,
	};
		['714'] = {
		['id'] = 714,
		['starLevel'] = 6,
		['level'] = 111,
		['needCoin'] = 33600,
	};
		['715'] = {
		['id'] = 715,
		['starLevel'] = 6,
		['level'] = 112,
		['needCoin'] = 33900,
	};
		['716'] = {
		['id'] = 716,
		['starLevel'] = 6,
		['level'] = 113,
		['needCoin'] = 34200,
	};
		['717'] = {
		['id'] = 717,
		['starLevel'] = 6,
		['level'] = 114,
		['needCoin'] = 34500,
	};
		['718'] = {
		['id'] = 718,
		['starLevel'] = 6,
		['level'] = 115,
		['needCoin'] = 34800,
	};
		['719'] = {
		['id'] = 719,
		['starLevel'] = 6,
		['level'] = 116,
		['needCoin'] = 35100,
	};
		['720'] = {
		['id'] = 720,
		['starLevel'] = 6,
		['level'] = 117,
		['needCoin'] = 35400,
	};
		['721'] = {
		['id'] = 721,
		['starLevel'] = 6,
		['level'] = 118,
		['needCoin'] = 35700,
	};
		['722'] = {
		['id'] = 722,
		['starLevel'] = 6,
		['level'] = 119,
		['needCoin'] = 36000,
	};
		['723'] = {
		['id'] = 723,
		['starLevel'] = 6,
		['level'] = 120,
		['needCoin'] = 36300,
	};
		['724'] = {
		['id'] = 724,
		['starLevel'] = 6,
		['level'] = 121,
		['needCoin'] = 36600,
	};
		['725'] = {
		['id'] = 725,
		['starLevel'] = 6,
		['level'] = 122,
		['needCoin'] = 36900,
	};
		['726'] = {
		['id'] = 726,
		['starLevel'] = 6,
		['level'] = 123,
		['needCoin'] = 37200,
	};
		['727'] = {
		['id'] = 727,
		['starLevel'] = 6,
		['level'] = 124,
		['needCoin'] = 37500,
	};
		['728'] = {
		['id'] = 728,
		['starLevel'] = 6,
		['level'] = 125,
		['needCoin'] = 37800,
	};
		['729'] = {
		['id'] = 729,
		['starLevel'] = 6,
		['level'] = 126,
		['needCoin'] = 38100,
	};
		['730'] = {
		['id'] = 730,
		['starLevel'] = 6,
		['level'] = 127,
		['needCoin'] = 38400,
	};
		['731'] = {
		['id'] = 731,
		['starLevel'] = 6,
		['level'] = 128,
		['needCoin'] = 38700,
	};
		['732'] = {
		['id'] = 732,
		['starLevel'] = 6,
		['level'] = 129,
		['needCoin'] = 39000,
	};
		['733'] = {
		['id'] = 733,
		['starLevel'] = 6,
		['level'] = 130,
		['needCoin'] = 39300,
	};
		['734'] = {
		['id'] = 734,
		['starLevel'] = 6,
		['level'] = 131,
		['needCoin'] = 39600,
	};
		['735'] = {
		['id'] = 735,
		['starLevel'] = 6,
		['level'] = 132,
		['needCoin'] = 39900,
	};
		['736'] = {
		['id'] = 736,
		['starLevel'] = 6,
		['level'] = 133,
		['needCoin'] = 40200,
	};
		['737'] = {
		['id'] = 737,
		['starLevel'] = 6,
		['level'] = 134,
		['needCoin'] = 40500,
	};
		['738'] = {
		['id'] = 738,
		['starLevel'] = 6,
		['level'] = 135,
		['needCoin'] = 40800,
	};
		['739'] = {
		['id'] = 739,
		['starLevel'] = 6,
		['level'] = 136,
		['needCoin'] = 41100,
	};
		['740'] = {
		['id'] = 740,
		['starLevel'] = 6,
		['level'] = 137,
		['needCoin'] = 41400,
	};
		['741'] = {
		['id'] = 741,
		['starLevel'] = 6,
		['level'] = 138,
		['needCoin'] = 41700,
	};
		['742'] = {
		['id'] = 742,
		['starLevel'] = 6,
		['level'] = 139,
		['needCoin'] = 42000,
	};
		['743'] = {
		['id'] = 743,
		['starLevel'] = 6,
		['level'] = 140,
		['needCoin'] = 42300,
	};
		['744'] = {
		['id'] = 744,
		['starLevel'] = 6,
		['level'] = 141,
		['needCoin'] = 42600,
	};
		['745'] = {
		['id'] = 745,
		['starLevel'] = 6,
		['level'] = 142,
		['needCoin'] = 42900,
	};
		['746'] = {
		['id'] = 746,
		['starLevel'] = 6,
		['level'] = 143,
		['needCoin'] = 43200,
	};
		['747'] = {
		['id'] = 747,
		['starLevel'] = 6,
		['level'] = 144,
		['needCoin'] = 43500,
	};
		['748'] = {
		['id'] = 748,
		['starLevel'] = 6,
		['level'] = 145,
		['needCoin'] = 43800,
	};
		['749'] = {
		['id'] = 749,
		['starLevel'] = 6,
		['level'] = 146,
		['needCoin'] = 44100,
	};
		['750'] = {
		['id'] = 750,
		['starLevel'] = 6,
		['level'] = 147,
		['needCoin'] = 44400,
	};
		['751'] = {
		['id'] = 751,
		['starLevel'] = 6,
		['level'] = 148,
		['needCoin'] = 44700,
	};
		['752'] = {
		['id'] = 752,
		['starLevel'] = 6,
		['level'] = 149,
		['needCoin'] = 45000,
	};
		['753'] = {
		['id'] = 753,
		['starLevel'] = 6,
		['level'] = 150,
		['needCoin'] = 45300,
	};
		['754'] = {
		['id'] = 754,
		['starLevel'] = 6,
		['level'] = 151,
		['needCoin'] = 45600,
	};
		['755'] = {
		['id'] = 755,
		['starLevel'] = 6,
		['level'] = 152,
		['needCoin'] = 45900,
	};
		['756'] = {
		['id'] = 756,
		['starLevel'] = 6,
		['level'] = 153,
		['needCoin'] = 46200,
	};
		['757'] = {
		['id'] = 757,
		['starLevel'] = 6,
		['level'] = 154,
		['needCoin'] = 46500,
	};
		['758'] = {
		['id'] = 758,
		['starLevel'] = 6,
		['level'] = 155,
		['needCoin'] = 46800,
	};
		['759'] = {
		['id'] = 759,
		['starLevel'] = 6,
		['level'] = 156,
		['needCoin'] = 47100,
	};
		['760'] = {
		['id'] = 760,
		['starLevel'] = 6,
		['level'] = 157,
		['needCoin'] = 47400,
	};
		['761'] = {
		['id'] = 761,
		['starLevel'] = 6,
		['level'] = 158,
		['needCoin'] = 47700,
	};
		['762'] = {
		['id'] = 762,
		['starLevel'] = 6,
		['level'] = 159,
		['needCoin'] = 48000,
	};
		['763'] = {
		['id'] = 763,
		['starLevel'] = 6,
		['level'] = 160,
		['needCoin'] = 48300,
	};
		['764'] = {
		['id'] = 764,
		['starLevel'] = 6,
		['level'] = 161,
		['needCoin'] = 48600,
	};
		['765'] = {
		['id'] = 765,
		['starLevel'] = 6,
		['level'] = 162,
		['needCoin'] = 48900,
	};
		['766'] = {
		['id'] = 766,
		['starLevel'] = 6,
		['level'] = 163,
		['needCoin'] = 49200,
	};
		['767'] = {
		['id'] = 767,
		['starLevel'] = 6,
		['level'] = 164,
		['needCoin'] = 49500,
	};
		['768'] = {
		['id'] = 768,
		['starLevel'] = 6,
		['level'] = 165,
		['needCoin'] = 49800,
	};
		['769'] = {
		['id'] = 769,
		['starLevel'] = 6,
		['level'] = 166,
		['needCoin'] = 50100,
	};
		['770'] = {
		['id'] = 770,
		['starLevel'] = 6,
		['level'] = 167,
		['needCoin'] = 50400,
	};
		['771'] = {
		['id'] = 771,
		['starLevel'] = 6,
		['level'] = 168,
		['needCoin'] = 50700,
	};
		['772'] = {
		['id'] = 772,
		['starLevel'] = 6,
		['level'] = 169,
		['needCoin'] = 51000,
	};
		['773'] = {
		['id'] = 773,
		['starLevel'] = 6,
		['level'] = 170,
		['needCoin'] = 51300,
	};
		['774'] = {
		['id'] = 774,
		['starLevel'] = 6,
		['level'] = 171,
		['needCoin'] = 51600,
	};
		['775'] = {
		['id'] = 775,
		['starLevel'] = 6,
		['level'] = 172,
		['needCoin'] = 51900,
	};
		['776'] = {
		['id'] = 776,
		['starLevel'] = 6,
		['level'] = 173,
		['needCoin'] = 52200,
	};
		['777'] = {
		['id'] = 777,
		['starLevel'] = 6,
		['level'] = 174,
		['needCoin'] = 52500,
	};
		['778'] = {
		['id'] = 778,
		['starLevel'] = 6,
		['level'] = 175,
		['needCoin'] = 52800,
	};
		['779'] = {
		['id'] = 779,
		['starLevel'] = 6,
		['level'] = 176,
		['needCoin'] = 53100,
	};
		['780'] = {
		['id'] = 780,
		['starLevel'] = 6,
		['level'] = 177,
		['needCoin'] = 53400,
	};
		['781'] = {
		['id'] = 781,
		['starLevel'] = 6,
		['level'] = 178,
		['needCoin'] = 53700,
	};
		['782'] = {
		['id'] = 782,
		['starLevel'] = 6,
		['level'] = 179,
		['needCoin'] = 54000,
	};
		['783'] = {
		['id'] = 783,
		['starLevel'] = 6,
		['level'] = 180,
		['needCoin'] = 54300,
	};
		['784'] = {
		['id'] = 784,
		['starLevel'] = 6,
		['level'] = 181,
		['needCoin'] = 54600,
	};
		['785'] = {
		['id'] = 785,
		['starLevel'] = 6,
		['level'] = 182,
		['needCoin'] = 54900,
	};
		['786'] = {
		['id'] = 786,
		['starLevel'] = 6,
		['level'] = 183,
		['needCoin'] = 55200,
	};
		['787'] = {
		['id'] = 787,
		['starLevel'] = 6,
		['level'] = 184,
		['needCoin'] = 55500,
	};
		['788'] = {
		['id'] = 788,
		['starLevel'] = 6,
		['level'] = 185,
		['needCoin'] = 55800,
	};
		['789'] = {
		['id'] = 789,
		['starLevel'] = 6,
		['level'] = 186,
		['needCoin'] = 56100,
	};
		['790'] = {
		['id'] = 790,
		['starLevel'] = 6,
		['level'] = 187,
		['needCoin'] = 56400,
	};
		['791'] = {
		['id'] = 791,
		['starLevel'] = 6,
		['level'] = 188,
		['needCoin'] = 56700,
	};
		['792'] = {
		['id'] = 792,
		['starLevel'] = 6,
		['level'] = 189,
		['needCoin'] = 57000,
	};
		['793'] = {
		['id'] = 793,
		['starLevel'] = 6,
		['level'] = 190,
		['needCoin'] = 57300,
	};
		['794'] = {
		['id'] = 794,
		['starLevel'] = 6,
		['level'] = 191,
		['needCoin'] = 57600,
	};
		['795'] = {
		['id'] = 795,
		['starLevel'] = 6,
		['level'] = 192,
		['needCoin'] = 57900,
	};
		['796'] = {
		['id'] = 796,
		['starLevel'] = 6,
		['level'] = 193,
		['needCoin'] = 58200,
	};
		['797'] = {
		['id'] = 797,
		['starLevel'] = 6,
		['level'] = 194,
		['needCoin'] = 58500,
	};
		['798'] = {
		['id'] = 798,
		['starLevel'] = 6,
		['level'] = 195,
		['needCoin'] = 58800,
	};
		['799'] = {
		['id'] = 799,
		['starLevel'] = 6,
		['level'] = 196,
		['needCoin'] = 59100,
	};
		['800'] = {
		['id'] = 800,
		['starLevel'] = 6,
		['level'] = 197,
		['needCoin'] = 59400,
	};
		['801'] = {
		['id'] = 801,
		['starLevel'] = 6,
		['level'] = 198,
		['needCoin'] = 59700,
	};
		['802'] = {
		['id'] = 802,
		['starLevel'] = 6,
		['level'] = 199,
		['needCoin'] = 60000,
	};
		['803'] = {
		['id'] = 803,
		['starLevel'] = 6,
		['level'] = 200,
		['needCoin'] = 60300,
	};
		['804'] = {
		['id'] = 804,
		['starLevel'] = 6,
		['level'] = 201,
		['needCoin'] = 60600,
	};
		['805'] = {
		['id'] = 805,
		['starLevel'] = 6,
		['level'] = 202,
		['needCoin'] = 60900,
	};
		['806'] = {
		['id'] = 806,
		['starLevel'] = 6,
		['level'] = 203,
		['needCoin'] = 61200,
	};
		['807'] = {
		['id'] = 807,
		['starLevel'] = 6,
		['level'] = 204,
		['needCoin'] = 61500,
	};
		['808'] = {
		['id'] = 808,
		['starLevel'] = 6,
		['level'] = 205,
		['needCoin'] = 61800,
	};
		['809'] = {
		['id'] = 809,
		['starLevel'] = 6,
		['level'] = 206,
		['needCoin'] = 62100,
	};
		['810'] = {
		['id'] = 810,
		['starLevel'] = 6,
		['level'] = 207,
		['needCoin'] = 62400,
	};
		['811'] = {
		['id'] = 811,
		['starLevel'] = 6,
		['level'] = 208,
		['needCoin'] = 62700,
	};
		['812'] = {
		['id'] = 812,
		['starLevel'] = 6,
		['level'] = 209,
		['needCoin'] = 63000,
	};
		['813'] = {
		['id'] = 813,
		['starLevel'] = 6,
		['level'] = 210,
		['needCoin'] = 63300,
	};
		['814'] = {
		['id'] = 814,
		['starLevel'] = 6,
		['level'] = 211,
		['needCoin'] = 63600,
	};
		['815'] = {
		['id'] = 815,
		['starLevel'] = 6,
		['level'] = 212,
		['needCoin'] = 63900,
	};
		['816'] = {
		['id'] = 816,
		['starLevel'] = 6,
		['level'] = 213,
		['needCoin'] = 64200,
	};
		['817'] = {
		['id'] = 817,
		['starLevel'] = 6,
		['level'] = 214,
		['needCoin'] = 64500,
	};
		['818'] = {
		['id'] = 818,
		['starLevel'] = 6,
		['level'] = 215,
		['needCoin'] = 64800,
	};
		['819'] = {
		['id'] = 819,
		['starLevel'] = 6,
		['level'] = 216,
		['needCoin'] = 65100,
	};
		['820'] = {
		['id'] = 820,
		['starLevel'] = 6,
		['level'] = 217,
		['needCoin'] = 65400,
	};
		['821'] = {
		['id'] = 821,
		['starLevel'] = 6,
		['level'] = 218,
		['needCoin'] = 65700,
	};
		['822'] = {
		['id'] = 822,
		['starLevel'] = 6,
		['level'] = 219,
		['needCoin'] = 66000,
	};
		['823'] = {
		['id'] = 823,
		['starLevel'] = 6,
		['level'] = 220,
		['needCoin'] = 66300,
	};
		['824'] = {
		['id'] = 824,
		['starLevel'] = 6,
		['level'] = 221,
		['needCoin'] = 66600,
	};
		['825'] = {
		['id'] = 825,
		['starLevel'] = 6,
		['level'] = 222,
		['needCoin'] = 66900,
	};
		['826'] = {
		['id'] = 826,
		['starLevel'] = 6,
		['level'] = 223,
		['needCoin'] = 67200,
	};
		['827'] = {
		['id'] = 827,
		['starLevel'] = 6,
		['level'] = 224,
		['needCoin'] = 67500,
	};
		['828'] = {
		['id'] = 828,
		['starLevel'] = 6,
		['level'] = 225,
		['needCoin'] = 67800,
	};
		['829'] = {
		['id'] = 829,
		['starLevel'] = 6,
		['level'] = 226,
		['needCoin'] = 68100,
	};
		['830'] = {
		['id'] = 830,
		['starLevel'] = 6,
		['level'] = 227,
		['needCoin'] = 68400,
	};
		['831'] = {
		['id'] = 831,
		['starLevel'] = 6,
		['level'] = 228,
		['needCoin'] = 68700,
	};
		['832'] = {
		['id'] = 832,
		['starLevel'] = 6,
		['level'] = 229,
		['needCoin'] = 69000,
	};
		['833'] = {
		['id'] = 833,
		['starLevel'] = 6,
		['level'] = 230,
		['needCoin'] = 69300,
	};
		['834'] = {
		['id'] = 834,
		['starLevel'] = 6,
		['level'] = 231,
		['needCoin'] = 69600,
	};
		['835'] = {
		['id'] = 835,
		['starLevel'] = 6,
		['level'] = 232,
		['needCoin'] = 69900,
	};
		['836'] = {
		['id'] = 836,
		['starLevel'] = 6,
		['level'] = 233,
		['needCoin'] = 70200,
	};
		['837'] = {
		['id'] = 837,
		['starLevel'] = 6,
		['level'] = 234,
		['needCoin'] = 70500,
	};
		['838'] = {
		['id'] = 838,
		['starLevel'] = 6,
		['level'] = 235,
		['needCoin'] = 70800,
	};
		['839'] = {
		['id'] = 839,
		['starLevel'] = 6,
		['level'] = 236,
		['needCoin'] = 71100,
	};
		['840'] = {
		['id'] = 840,
		['starLevel'] = 6,
		['level'] = 237,
		['needCoin'] = 71400,
	};
		['841'] = {
		['id'] = 841,
		['starLevel'] = 6,
		['level'] = 238,
		['needCoin'] = 71700,
	};
		['842'] = {
		['id'] = 842,
		['starLevel'] = 6,
		['level'] = 239,
		['needCoin'] = 72000,
	};
		['843'] = {
		['id'] = 843,
		['starLevel'] = 6,
		['level'] = 240,
		['needCoin'] = 72300,
	};
		['844'] = {
		['id'] = 844,
		['starLevel'] = 6,
		['level'] = 241,
		['needCoin'] = 72600,
	};
		['845'] = {
		['id'] = 845,
		['starLevel'] = 6,
		['level'] = 242,
		['needCoin'] = 72900,
	};
		['846'] = {
		['id'] = 846,
		['starLevel'] = 6,
		['level'] = 243,
		['needCoin'] = 73200,
	};
		['847'] = {
		['id'] = 847,
		['starLevel'] = 6,
		['level'] = 244,
		['needCoin'] = 73500,
	};
		['848'] = {
		['id'] = 848,
		['starLevel'] = 6,
		['level'] = 245,
		['needCoin'] = 73800,
	};
		['849'] = {
		['id'] = 849,
		['starLevel'] = 6,
		['level'] = 246,
		['needCoin'] = 74100,
	};
		['850'] = {
		['id'] = 850,
		['starLevel'] = 6,
		['level'] = 247,
		['needCoin'] = 74400,
	};
		['851'] = {
		['id'] = 851,
		['starLevel'] = 6,
		['level'] = 248,
		['needCoin'] = 74700,
	};
		['852'] = {
		['id'] = 852,
		['starLevel'] = 6,
		['level'] = 249,
		['needCoin'] = 75000,
	};
		['853'] = {
		['id'] = 853,
		['starLevel'] = 6,
		['level'] = 250,
		['needCoin'] = 75300,
	};
		['854'] = {
		['id'] = 854,
		['starLevel'] = 6,
		['level'] = 251,
		['needCoin'] = 75600,
	};
		['855'] = {
		['id'] = 855,
		['starLevel'] = 6,
		['level'] = 252,
		['needCoin'] = 75900,
	};
		['856'] = {
		['id'] = 856,
		['starLevel'] = 6,
		['level'] = 253,
		['needCoin'] = 76200,
	};
		['857'] = {
		['id'] = 857,
		['starLevel'] = 6,
		['level'] = 254,
		['needCoin'] = 76500,
	};
		['858'] = {
		['id'] = 858,
		['starLevel'] = 6,
		['level'] = 255,
		['needCoin'] = 76800,
	};
		['859'] = {
		['id'] = 859,
		['starLevel'] = 6,
		['level'] = 256,
		['needCoin'] = 77100,
	};
		['860'] = {
		['id'] = 860,
		['starLevel'] = 6,
		['level'] = 257,
		['needCoin'] = 77400,
	};
		['861'] = {
		['id'] = 861,
		['starLevel'] = 6,
		['level'] = 258,
		['needCoin'] = 77700,
	};
		['862'] = {
		['id'] = 862,
		['starLevel'] = 6,
		['level'] = 259,
		['needCoin'] = 78000,
	};
		['863'] = {
		['id'] = 863,
		['starLevel'] = 6,
		['level'] = 260,
		['needCoin'] = 78300,
	};
		['864'] = {
		['id'] = 864,
		['starLevel'] = 6,
		['level'] = 261,
		['needCoin'] = 78600,
	};
		['865'] = {
		['id'] = 865,
		['starLevel'] = 6,
		['level'] = 262,
		['needCoin'] = 78900,
	};
		['866'] = {
		['id'] = 866,
		['starLevel'] = 6,
		['level'] = 263,
		['needCoin'] = 79200,
	};
		['867'] = {
		['id'] = 867,
		['starLevel'] = 6,
		['level'] = 264,
		['needCoin'] = 79500,
	};
		['868'] = {
		['id'] = 868,
		['starLevel'] = 6,
		['level'] = 265,
		['needCoin'] = 79800,
	};
		['869'] = {
		['id'] = 869,
		['starLevel'] = 6,
		['level'] = 266,
		['needCoin'] = 80100,
	};
		['870'] = {
		['id'] = 870,
		['starLevel'] = 6,
		['level'] = 267,
		['needCoin'] = 80400,
	};
		['871'] = {
		['id'] = 871,
		['starLevel'] = 6,
		['level'] = 268,
		['needCoin'] = 80700,
	};
		['872'] = {
		['id'] = 872,
		['starLevel'] = 6,
		['level'] = 269,
		['needCoin'] = 81000,
	};
		['873'] = {
		['id'] = 873,
		['starLevel'] = 6,
		['level'] = 270,
		['needCoin'] = 81300,
	};
		['874'] = {
		['id'] = 874,
		['starLevel'] = 6,
		['level'] = 271,
		['needCoin'] = 81600,
	};
		['875'] = {
		['id'] = 875,
		['starLevel'] = 6,
		['level'] = 272,
		['needCoin'] = 81900,
	};
		['876'] = {
		['id'] = 876,
		['starLevel'] = 6,
		['level'] = 273,
		['needCoin'] = 82200,
	};
		['877'] = {
		['id'] = 877,
		['starLevel'] = 6,
		['level'] = 274,
		['needCoin'] = 82500,
	};
		['878'] = {
		['id'] = 878,
		['starLevel'] = 6,
		['level'] = 275,
		['needCoin'] = 82800,
	};
		['879'] = {
		['id'] = 879,
		['starLevel'] = 6,
		['level'] = 276,
		['needCoin'] = 83100,
	};
		['880'] = {
		['id'] = 880,
		['starLevel'] = 6,
		['level'] = 277,
		['needCoin'] = 83400,
	};
		['881'] = {
		['id'] = 881,
		['starLevel'] = 6,
		['level'] = 278,
		['needCoin'] = 83700,
	};
		['882'] = {
		['id'] = 882,
		['starLevel'] = 6,
		['level'] = 279,
		['needCoin'] = 84000,
	};
		['883'] = {
		['id'] = 883,
		['starLevel'] = 6,
		['level'] = 280,
		['needCoin'] = 84300,
	};
		['884'] = {
		['id'] = 884,
		['starLevel'] = 6,
		['level'] = 281,
		['needCoin'] = 84600,
	};
		['885'] = {
		['id'] = 885,
		['starLevel'] = 6,
		['level'] = 282,
		['needCoin'] = 84900,
	};
		['886'] = {
		['id'] = 886,
		['starLevel'] = 6,
		['level'] = 283,
		['needCoin'] = 85200,
	};
		['887'] = {
		['id'] = 887,
		['starLevel'] = 6,
		['level'] = 284,
		['needCoin'] = 85500,
	};
		['888'] = {
		['id'] = 888,
		['starLevel'] = 6,
		['level'] = 285,
		['needCoin'] = 85800,
	};
		['889'] = {
		['id'] = 889,
		['starLevel'] = 6,
		['level'] = 286,
		['needCoin'] = 86100,
	};
		['890'] = {
		['id'] = 890,
		['starLevel'] = 6,
		['level'] = 287,
		['needCoin'] = 86400,
	};
		['891'] = {
		['id'] = 891,
		['starLevel'] = 6,
		['level'] = 288,
		['needCoin'] = 86700,
	};
		['892'] = {
		['id'] = 892,
		['starLevel'] = 6,
		['level'] = 289,
		['needCoin'] = 87000,
	};
		['893'] = {
		['id'] = 893,
		['starLevel'] = 6,
		['level'] = 290,
		['needCoin'] = 87300,
	};
		['894'] = {
		['id'] = 894,
		['starLevel'] = 6,
		['level'] = 291,
		['needCoin'] = 87600,
	};
		['895'] = {
		['id'] = 895,
		['starLevel'] = 6,
		['level'] = 292,
		['needCoin'] = 87900,
	};
		['896'] = {
		['id'] = 896,
		['starLevel'] = 6,
		['level'] = 293,
		['needCoin'] = 88200,
	};
		['897'] = {
		['id'] = 897,
		['starLevel'] = 6,
		['level'] = 294,
		['needCoin'] = 88500,
	};
		['898'] = {
		['id'] = 898,
		['starLevel'] = 6,
		['level'] = 295,
		['needCoin'] = 88800,
	};
		['899'] = {
		['id'] = 899,
		['starLevel'] = 6,
		['level'] = 296,
		['needCoin'] = 89100,
	};
		['900'] = {
		['id'] = 900,
		['starLevel'] = 6,
		['level'] = 297,
		['needCoin'] = 89400,
	};
		['901'] = {
		['id'] = 901,
		['starLevel'] = 6,
		['level'] = 298,
		['needCoin'] = 89700,
	};
		['902'] = {
		['id'] = 902,
		['starLevel'] = 6,
		['level'] = 299,
		['needCoin'] = 90000,
	};
		['903'] = {
		['id'] = 903,
		['starLevel'] = 6,
		['level'] = 300,
		['needCoin'] = 90300,
	};
		['904'] = {
		['id'] = 904,
		['starLevel'] = 7,
		['level'] = 0,
		['needCoin'] = 350,
	};
		['905'] = {
		['id'] = 905,
		['starLevel'] = 7,
		['level'] = 1,
		['needCoin'] = 700,
	};
		['906'] = {
		['id'] = 906,
		['starLevel'] = 7,
		['level'] = 2,
		['needCoin'] = 1050,
	};
		['907'] = {
		['id'] = 907,
		['starLevel'] = 7,
		['level'] = 3,
		['needCoin'] = 1400,
	};
		['908'] = {
		['id'] = 908,
		['starLevel'] = 7,
		['level'] = 4,
		['needCoin'] = 1750,
	};
		['909'] = {
		['id'] = 909,
		['starLevel'] = 7,
		['level'] = 5,
		['needCoin'] = 2100,
	};
		['910'] = {
		['id'] = 910,
		['starLevel'] = 7,
		['level'] = 6,
		['needCoin'] = 2450,
	};
		['911'] = {
		['id'] = 911,
		['starLevel'] = 7,
		['level'] = 7,
		['needCoin'] = 2800,
	};
		['912'] = {
		['id'] = 912,
		['starLevel'] = 7,
		['level'] = 8,
		['needCoin'] = 3150,
	};
		['913'] = {
		['id'] = 913,
		['starLevel'] = 7,
		['level'] = 9,
		['needCoin'] = 3500,
	};
		['914'] = {
		['id'] = 914,
		['starLevel'] = 7,
		['level'] = 10,
		['needCoin'] = 3850,
	};
		['915'] = {
		['id'] = 915,
		['starLevel'] = 7,
		['level'] = 11,
		['needCoin'] = 4200,
	};
		['916'] = {
		['id'] = 916,
		['starLevel'] = 7,
		['level'] = 12,
		['needCoin'] = 4550,
	};
		['917'] = {
		['id'] = 917,
		['starLevel'] = 7,
		['level'] = 13,
		['needCoin'] = 4900,
	};
		['918'] = {
		['id'] = 918,
		['starLevel'] = 7,
		['level'] = 14,
		['needCoin'] = 5250,
	};
		['919'] = {
		['id'] = 919,
		['starLevel'] = 7,
		['level'] = 15,
		['needCoin'] = 5600,
	};
		['920'] = {
		['id'] = 920,
		['starLevel'] = 7,
		['level'] = 16,
		['needCoin'] = 5950,
	};
		['921'] = {
		['id'] = 921,
		['starLevel'] = 7,
		['level'] = 17,
		['needCoin'] = 6300,
	};
		['922'] = {
		['id'] = 922,
		['starLevel'] = 7,
		['level'] = 18,
		['needCoin'] = 6650,
	};
		['923'] = {
		['id'] = 923,
		['starLevel'] = 7,
		['level'] = 19,
		['needCoin'] = 7000,
	};
		['924'] = {
		['id'] = 924,
		['starLevel'] = 7,
		['level'] = 20,
		['needCoin'] = 7350,
	};
		['925'] = {
		['id'] = 925,
		['starLevel'] = 7,
		['level'] = 21,
		['needCoin'] = 7700,
	};
		['926'] = {
		['id'] = 926,
		['starLevel'] = 7,
		['level'] = 22,
		['needCoin'] = 8050,
	};
		['927'] = {
		['id'] = 927,
		['starLevel'] = 7,
		['level'] = 23,
		['needCoin'] = 8400,
	};
		['928'] = {
		['id'] = 928,
		['starLevel'] = 7,
		['level'] = 24,
		['needCoin'] = 8750,
	};
		['929'] = {
		['id'] = 929,
		['starLevel'] = 7,
		['level'] = 25,
		['needCoin'] = 9100,
	};
		['930'] = {
		['id'] = 930,
		['starLevel'] = 7,
		['level'] = 26,
		['needCoin'] = 9450,
	};
		['931'] = {
		['id'] = 931,
		['starLevel'] = 7,
		['level'] = 27,
		['needCoin'] = 9800,
	};
		['932'] = {
		['id'] = 932,
		['starLevel'] = 7,
		['level'] = 28,
		['needCoin'] = 10150,
	};
		['933'] = {
		['id'] = 933,
		['starLevel'] = 7,
		['level'] = 29,
		['needCoin'] = 10500,
	};
		['934'] = {
		['id'] = 934,
		['starLevel'] = 7,
		['level'] = 30,
		['needCoin'] = 10850,
	};
		['935'] = {
		['id'] = 935,
		['starLevel'] = 7,
		['level'] = 31,
		['needCoin'] = 11200,
	};
		['936'] = {
		['id'] = 936,
		['starLevel'] = 7,
		['level'] = 32,
		['needCoin'] = 11550,
	};
		['937'] = {
		['id'] = 937,
		['starLevel'] = 7,
		['level'] = 33,
		['needCoin'] = 11900,
	};
		['938'] = {
		['id'] = 938,
		['starLevel'] = 7,
		['level'] = 34,
		['needCoin'] = 12250,
	};
		['939'] = {
		['id'] = 939,
		['starLevel'] = 7,
		['level'] = 35,
		['needCoin'] = 12600,
	};
		['940'] = {
		['id'] = 940,
		['starLevel'] = 7,
		['level'] = 36,
		['needCoin'] = 12950,
	};
		['941'] = {
		['id'] = 941,
		['starLevel'] = 7,
		['level'] = 37,
		['needCoin'] = 13300,
	};
		['942'] = {
		['id'] = 942,
		['starLevel'] = 7,
		['level'] = 38,
		['needCoin'] = 13650,
	};
		['943'] = {
		['id'] = 943,
		['starLevel'] = 7,
		['level'] = 39,
		['needCoin'] = 14000,
	};
		['944'] = {
		['id'] = 944,
		['starLevel'] = 7,
		['level'] = 40,
		['needCoin'] = 14350,
	};
		['945'] = {
		['id'] = 945,
		['starLevel'] = 7,
		['level'] = 41,
		['needCoin'] = 14700,
	};
		['946'] = {
		['id'] = 946,
		['starLevel'] = 7,
		['level'] = 42,
		['needCoin'] = 15050,
	};
		['947'] = {
		['id'] = 947,
		['starLevel'] = 7,
		['level'] = 43,
		['needCoin'] = 15400,
	};
		['948'] = {
		['id'] = 948,
		['starLevel'] = 7,
		['level'] = 44,
		['needCoin'] = 15750,
	};
		['949'] = {
		['id'] = 949,
		['starLevel'] = 7,
		['level'] = 45,
		['needCoin'] = 16100,
	};
		['950'] = {
		['id'] = 950,
		['starLevel'] = 7,
		['level'] = 46,
		['needCoin'] = 16450,
	};
		['951'] = {
		['id'] = 951,
		['starLevel'] = 7,
		['level'] = 47,
		['needCoin'] = 16800,
	};
		['952'] = {
		['id'] = 952,
		['starLevel'] = 7,
		['level'] = 48,
		['needCoin'] = 17150,
	};
		['953'] = {
		['id'] = 953,
		['starLevel'] = 7,
		['level'] = 49,
		['needCoin'] = 17500,
	};
		['954'] = {
		['id'] = 954,
		['starLevel'] = 7,
		['level'] = 50,
		['needCoin'] = 17850,
	};
		['955'] = {
		['id'] = 955,
		['starLevel'] = 7,
		['level'] = 51,
		['needCoin'] = 18200,
	};
		['956'] = {
		['id'] = 956,
		['starLevel'] = 7,
		['level'] = 52,
		['needCoin'] = 18550,
	};
		['957'] = {
		['id'] = 957,
		['starLevel'] = 7,
		['level'] = 53,
		['needCoin'] = 18900,
	};
		['958'] = {
		['id'] = 958,
		['starLevel'] = 7,
		['level'] = 54,
		['needCoin'] = 19250,
	};
		['959'] = {
		['id'] = 959,
		['starLevel'] = 7,
		['level'] = 55,
		['needCoin'] = 19600,
	};
		['960'] = {
		['id'] = 960,
		['starLevel'] = 7,
		['level'] = 56,
		['needCoin'] = 19950,
	};
		['961'] = {
		['id'] = 961,
		['starLevel'] = 7,
		['level'] = 57,
		['needCoin'] = 20300,
	};
		['962'] = {
		['id'] = 962,
		['starLevel'] = 7,
		['level'] = 58,
		['needCoin'] = 20650,
	};
		['963'] = {
		['id'] = 963,
		['starLevel'] = 7,
		['level'] = 59,
		['needCoin'] = 21000,
	};
		['964'] = {
		['id'] = 964,
		['starLevel'] = 7,
		['level'] = 60,
		['needCoin'] = 21350,
	};
		['965'] = {
		['id'] = 965,
		['starLevel'] = 7,
		['level'] = 61,
		['needCoin'] = 21700,
	};
		['966'] = {
		['id'] = 966,
		['starLevel'] = 7,
		['level'] = 62,
		['needCoin'] = 22050,
	};
		['967'] = {
		['id'] = 967,
		['starLevel'] = 7,
		['level'] = 63,
		['needCoin'] = 22400,
	};
		['968'] = {
		['id'] = 968,
		['starLevel'] = 7,
		['level'] = 64,
		['needCoin'] = 22750,
	};
		['969'] = {
		['id'] = 969,
		['starLevel'] = 7,
		['level'] = 65,
		['needCoin'] = 23100,
	};
		['970'] = {
		['id'] = 970,
		['starLevel'] = 7,
		['level'] = 66,
		['needCoin'] = 23450,
	};
		['971'] = {
		['id'] = 971,
		['starLevel'] = 7,
		['level'] = 67,
		['needCoin'] = 23800,
	};
		['972'] = {
		['id'] = 972,
		['starLevel'] = 7,
		['level'] = 68,
		['needCoin'] = 24150,
	};
		['973'] = {
		['id'] = 973,
		['starLevel'] = 7,
		['level'] = 69,
		['needCoin'] = 24500,
	};
		['974'] = {
		['id'] = 974,
		['starLevel'] = 7,
		['level'] = 70,
		['needCoin'] = 24850,
	};
		['975'] = {
		['id'] = 975,
		['starLevel'] = 7,
		['level'] = 71,
		['needCoin'] = 25200,
	};
		['976'] = {
		['id'] = 976,
		['starLevel'] = 7,
		['level'] = 72,
		['needCoin'] = 25550,
	};
		['977'] = {
		['id'] = 977,
		['starLevel'] = 7,
		['level'] = 73,
		['needCoin'] = 25900,
	};
		['978'] = {
		['id'] = 978,
		['starLevel'] = 7,
		['level'] = 74,
		['needCoin'] = 26250,
	};
		['979'] = {
		['id'] = 979,
		['starLevel'] = 7,
		['level'] = 75,
		['needCoin'] = 26600,
	};
		['980'] = {
		['id'] = 980,
		['starLevel'] = 7,
		['level'] = 76,
		['needCoin'] = 26950,
	};
		['981'] = {
		['id'] = 981,
		['starLevel'] = 7,
		['level'] = 77,
		['needCoin'] = 27300,
	};
		['982'] = {
		['id'] = 982,
		['starLevel'] = 7,
		['level'] = 78,
		['needCoin'] = 27650,
	};
		['983'] = {
		['id'] = 983,
		['starLevel'] = 7,
		['level'] = 79,
		['needCoin'] = 28000,
	};
		['984'] = {
		['id'] = 984,
		['starLevel'] = 7,
		['level'] = 80,
		['needCoin'] = 28350,
	};
		['985'] = {
		['id'] = 985,
		['starLevel'] = 7,
		['level'] = 81,
		['needCoin'] = 28700,
	};
		['986'] = {
		['id'] = 986,
		['starLevel'] = 7,
		['level'] = 82,
		['needCoin'] = 29050,
	};
		['987'] = {
		['id'] = 987,
		['starLevel'] = 7,
		['level'] = 83,
		['needCoin'] = 29400,
	};
		['988'] = {
		['id'] = 988,
		['starLevel'] = 7,
		['level'] = 84,
		['needCoin'] = 29750,
	};
		['989'] = {
		['id'] = 989,
		['starLevel'] = 7,
		['level'] = 85,
		['needCoin'] = 30100,
	};
		['990'] = {
		['id'] = 990,
		['starLevel'] = 7,
		['level'] = 86,
		['needCoin'] = 30450,
	};
		['991'] = {
		['id'] = 991,
		['starLevel'] = 7,
		['level'] = 87,
		['needCoin'] = 30800,
	};
		['992'] = {
		['id'] = 992,
		['starLevel'] = 7,
		['level'] = 88,
		['needCoin'] = 31150,
	};
		['993'] = {
		['id'] = 993,
		['starLevel'] = 7,
		['level'] = 89,
		['needCoin'] = 31500,
	};
		['994'] = {
		['id'] = 994,
		['starLevel'] = 7,
		['level'] = 90,
		['needCoin'] = 31850,
	};
		['995'] = {
		['id'] = 995,
		['starLevel'] = 7,
		['level'] = 91,
		['needCoin'] = 32200,
	};
		['996'] = {
		['id'] = 996,
		['starLevel'] = 7,
		['level'] = 92,
		['needCoin'] = 32550,
	};
		['997'] = {
		['id'] = 997,
		['starLevel'] = 7,
		['level'] = 93,
		['needCoin'] = 32900,
	};
		['998'] = {
		['id'] = 998,
		['starLevel'] = 7,
		['level'] = 94,
		['needCoin'] = 33250,
	};
		['999'] = {
		['id'] = 999,
		['starLevel'] = 7,
		['level'] = 95,
		['needCoin'] = 33600,
	};
		['1000'] = {
		['id'] = 1000,
		['starLevel'] = 7,
		['level'] = 96,
		['needCoin'] = 33950,
	};
		['1001'] = {
		['id'] = 1001,
		['starLevel'] = 7,
		['level'] = 97,
		['needCoin'] = 34300,
	};
		['1002'] = {
		['id'] = 1002,
		['starLevel'] = 7,
		['level'] = 98,
		['needCoin'] = 34650,
	};
		['1003'] = {
		['id'] = 1003,
		['starLevel'] = 7,
		['level'] = 99,
		['needCoin'] = 35000,
	};
		['1004'] = {
		['id'] = 1004,
		['starLevel'] = 7,
		['level'] = 100,
		['needCoin'] = 35350,
	};
		['1005'] = {
		['id'] = 1005,
		['starLevel'] = 7,
		['level'] = 101,
		['needCoin'] = 35700,
	};
		['1006'] = {
		['id'] = 1006,
		['starLevel'] = 7,
		['level'] = 102,
		['needCoin'] = 36050,
	};
		['1007'] = {
		['id'] = 1007,
		['starLevel'] = 7,
		['level'] = 103,
		['needCoin'] = 36400,
	};
		['1008'] = {
		['id'] = 1008,
		['starLevel'] = 7,
		['level'] = 104,
		['needCoin'] = 36750,
	};
		['1009'] = {
		['id'] = 1009,
		['starLevel'] = 7,
		['level'] = 105,
		['needCoin'] = 37100,
	};
		['1010'] = {
		['id'] = 1010,
		['starLevel'] = 7,
		['level'] = 106,
		['needCoin'] = 37450,
	};
		['1011'] = {
		['id'] = 1011,
		['starLevel'] = 7,
		['level'] = 107,
		['needCoin'] = 37800,
	};
		['1012'] = {
		['id'] = 1012,
		['starLevel'] = 7,
		['level'] = 108,
		['needCoin'] = 38150,
	};
		['1013'] = {
		['id'] = 1013,
		['starLevel'] = 7,
		['level'] = 109,
		['needCoin'] = 38500,
	};
		['1014'] = {
		['id'] = 1014,
		['starLevel'] = 7,
		['level'] = 110,
		['needCoin'] = 38850,
	};
		['1015'] = {
		['id'] = 1015,
		['starLevel'] = 7,
		['level'] = 111,
		['needCoin'] = 39200,
	};
		['1016'] = {
		['id'] = 1016,
		['starLevel'] = 7,
		['level'] = 112,
		['needCoin'] = 39550,
	};
		['1017'] = {
		['id'] = 1017,
		['starLevel'] = 7,
		['level'] = 113,
		['needCoin'] = 39900,
	};
		['1018'] = {
		['id'] = 1018,
		['starLevel'] = 7,
		['level'] = 114,
		['needCoin'] = 40250,
	};
		['1019'] = {
		['id'] = 1019,
		['starLevel'] = 7,
		['level'] = 115,
		['needCoin'] = 40600,
	};
		['1020'] = {
		['id'] = 1020,
		['starLevel'] = 7,
		['level'] = 116,
		['needCoin'] = 40950,
	};
		['1021'] = {
		['id'] = 1021,
		['starLevel'] = 7,
		['level'] = 117,
		['needCoin'] = 41300,
	};
		['1022'] = {
		['id'] = 1022,
		['starLevel'] = 7,
		['level'] = 118,
		['needCoin'] = 41650,
	};
		['1023'] = {
		['id'] = 1023,
		['starLevel'] = 7,
		['level'] = 119,
		['needCoin'] = 42000,
	};
		['1024'] = {
		['id'] = 1024,
		['starLevel'] = 7,
		['level'] = 120,
		['needCoin'] = 42350,
	};
		['1025'] = {
		['id'] = 1025,
		['starLevel'] = 7,
		['level'] = 121,
		['needCoin'] = 42700,
	};
		['1026'] = {
		['id'] = 1026,
		['starLevel'] = 7,
		['level'] = 122,
		['needCoin'] = 43050,
	};
		['1027'] = {
		['id'] = 1027,
		['starLevel'] = 7,
		['level'] = 123,
		['needCoin'] = 43400,
	};
		['1028'] = {
		['id'] = 1028,
		['starLevel'] = 7,
		['level'] = 124,
		['needCoin'] = 43750,
	};
		['1029'] = {
		['id'] = 1029,
		['starLevel'] = 7,
		['level'] = 125,
		['needCoin'] = 44100,
	};
		['1030'] = {
		['id'] = 1030,
		['starLevel'] = 7,
		['level'] = 126,
		['needCoin'] = 44450,
	};
		['1031'] = {
		['id'] = 1031,
		['starLevel'] = 7,
		['level'] = 127,
		['needCoin'] = 44800,
	};
		['1032'] = {
		['id'] = 1032,
		['starLevel'] = 7,
		['level'] = 128,
		['needCoin'] = 45150,
	};
		['1033'] = {
		['id'] = 1033,
		['starLevel'] = 7,
		['level'] = 129,
		['needCoin'] = 45500,
	};
		['1034'] = {
		['id'] = 1034,
		['starLevel'] = 7,
		['level'] = 130,
		['needCoin'] = 45850,
	};
		['1035'] = {
		['id'] = 1035,
		['starLevel'] = 7,
		['level'] = 131,
		['needCoin'] = 46200,
	};
		['1036'] = {
		['id'] = 1036,
		['starLevel'] = 7,
		['level'] = 132,
		['needCoin'] = 46550,
	};
		['1037'] = {
		['id'] = 1037,
		['starLevel'] = 7,
		['level'] = 133,
		['needCoin'] = 46900,
	};
		['1038'] = {
		['id'] = 1038,
		['starLevel'] = 7,
		['level'] = 134,
		['needCoin'] = 47250,
	};
		['1039'] = {
		['id'] = 1039,
		['starLevel'] = 7,
		['level'] = 135,
		['needCoin'] = 47600,
	};
		['1040'] = {
		['id'] = 1040,
		['starLevel'] = 7,
		['level'] = 136,
		['needCoin'] = 47950,
	};
		['1041'] = {
		['id'] = 1041,
		['starLevel'] = 7,
		['level'] = 137,
		['needCoin'] = 48300,
	};
		['1042'] = {
		['id'] = 1042,
		['starLevel'] = 7,
		['level'] = 138,
		['needCoin'] = 48650,
	};
		['1043'] = {
		['id'] = 1043,
		['starLevel'] = 7,
		['level'] = 139,
		['needCoin'] = 49000,
	};
		['1044'] = {
		['id'] = 1044,
		['starLevel'] = 7,
		['level'] = 140,
		['needCoin'] = 49350,
	};
		['1045'] = {
		['id'] = 1045,
		['starLevel'] = 7,
		['level'] = 141,
		['needCoin'] = 49700,
	};
		['1046'] = {
		['id'] = 1046,
		['starLevel'] = 7,
		['level'] = 142,
		['needCoin'] = 50050,
	};
		['1047'] = {
		['id'] = 1047,
		['starLevel'] = 7,
		['level'] = 143,
		['needCoin'] = 50400,
	};
		['1048'] = {
		['id'] = 1048,
		['starLevel'] = 7,
		['level'] = 144,
		['needCoin'] = 50750,
	};
		['1049'] = {
		['id'] = 1049,
		['starLevel'] = 7,
		['level'] = 145,
		['needCoin'] = 51100,
	};
		['1050'] = {
		['id'] = 1050,
		['starLevel'] = 7,
		['level'] = 146,
		['needCoin'] = 51450,
	};
		['1051'] = {
		['id'] = 1051,
		['starLevel'] = 7,
		['level'] = 147,
		['needCoin'] = 51800,
	};
		['1052'] = {
		['id'] = 1052,
		['starLevel'] = 7,
		['level'] = 148,
		['needCoin'] = 52150,
	};
		['1053'] = {
		['id'] = 1053,
		['starLevel'] = 7,
		['level'] = 149,
		['needCoin'] = 52500,
	};
		['1054'] = {
		['id'] = 1054,
		['starLevel'] = 7,
		['level'] = 150,
		['needCoin'] = 52850,
	};
		['1055'] = {
		['id'] = 1055,
		['starLevel'] = 7,
		['level'] = 151,
		['needCoin'] = 53200,
	};
		['1056'] = {
		['id'] = 1056,
		['starLevel'] = 7,
		['level'] = 152,
		['needCoin'] = 53550,
	};
		['1057'] = {
		['id'] = 1057,
		['starLevel'] = 7,
		['level'] = 153,
		['needCoin'] = 53900,
	};
		['1058'] = {
		['id'] = 1058,
		['starLevel'] = 7,
		['level'] = 154,
		['needCoin'] = 54250,
	};
		['1059'] = {
		['id'] = 1059,
		['starLevel'] = 7,
		['level'] = 155,
		['needCoin'] = 54600,
	};
		['1060'] = {
		['id'] = 1060,
		['starLevel'] = 7,
		['level'] = 156,
		['needCoin'] = 54950,
	};
		['1061'] = {
		['id'] = 1061,
		['starLevel'] = 7,
		['level'] = 157,
		['needCoin'] = 55300,
	};
		['1062'] = {
		['id'] = 1062,
		['starLevel'] = 7,
		['level'] = 158,
		['needCoin'] = 55650,
	};
		['1063'] = {
		['id'] = 1063,
		['starLevel'] = 7,
		['level'] = 159,
		['needCoin'] = 56000,
	};
		['1064'] = {
		['id'] = 1064,
		['starLevel'] = 7,
		['level'] = 160,
		['needCoin'] = 56350,
	};
		['1065'] = {
		['id'] = 1065,
		['starLevel'] = 7,
		['level'] = 161,
		['needCoin'] = 56700,
	};
		['1066'] = {
		['id'] = 1066,
		['starLevel'] = 7,
		['level'] = 162,
		['needCoin'] = 57050,
	};
		['1067'] = {
		['id'] = 1067,
		['starLevel'] = 7,
		['level'] = 163,
		['needCoin'] = 57400,
	};
		['1068'] = {
		['id'] = 1068,
		['starLevel'] = 7,
		['level'] = 164,
		['needCoin'] = 57750,
	};
		['1069'] = {
		['id'] = 1069,
		['starLevel'] = 7,
		['level'] = 165,
		['needCoin'] = 58100,
	};
		['1070'] = {
		['id'] = 1070,
		['starLevel'] = 7,
		['level'] = 166,
		['needCoin'] = 58450,
	};
		['1071'] = {
		['id'] = 1071,
		['starLevel'] = 7,
		['level'] = 167,
		['needCoin'] = 58800,
	};
		['1072'] = {
		['id'] = 1072,
		['starLevel'] = 7,
		['level'] = 168,
		['needCoin'] = 59150,
	};
		['1073'] = {
		['id'] = 1073,
		['starLevel'] = 7,
		['level'] = 169,
		['needCoin'] = 59500,
	};
		['1074'] = {
		['id'] = 1074,
		['starLevel'] = 7,
		['level'] = 170,
		['needCoin'] = 59850,
	};
		['1075'] = {
		['id'] = 1075,
		['starLevel'] = 7,
		['level'] = 171,
		['needCoin'] = 60200,
	};
		['1076'] = {
		['id'] = 1076,
		['starLevel'] = 7,
		['level'] = 172,
		['needCoin'] = 60550,
	};
		['1077'] = {
		['id'] = 1077,
		['starLevel'] = 7,
		['level'] = 173,
		['needCoin'] = 60900,
	};
		['1078'] = {
		['id'] = 1078,
		['starLevel'] = 7,
		['level'] = 174,
		['needCoin'] = 61250,
	};
		['1079'] = {
		['id'] = 1079,
		['starLevel'] = 7,
		['level'] = 175,
		['needCoin'] = 61600,
	};
		['1080'] = {
		['id'] = 1080,
		['starLevel'] = 7,
		['level'] = 176,
		['needCoin'] = 61950,
	};
		['1081'] = {
		['id'] = 1081,
		['starLevel'] = 7,
		['level'] = 177,
		['needCoin'] = 62300,
	};
		['1082'] = {
		['id'] = 1082,
		['starLevel'] = 7,
		['level'] = 178,
		['needCoin'] = 62650,
	};
		['1083'] = {
		['id'] = 1083,
		['starLevel'] = 7,
		['level'] = 179,
		['needCoin'] = 63000,
	};
		['1084'] = {
		['id'] = 1084,
		['starLevel'] = 7,
		['level'] = 180,
		['needCoin'] = 63350,
	};
		['1085'] = {
		['id'] = 1085,
		['starLevel'] = 7,
		['level'] = 181,
		['needCoin'] = 63700,
	};
		['1086'] = {
		['id'] = 1086,
		['starLevel'] = 7,
		['level'] = 182,
		['needCoin'] = 64050,
	};
		['1087'] = {
		['id'] = 1087,
		['starLevel'] = 7,
		['level'] = 183,
		['needCoin'] = 64400,
	};
		['1088'] = {
		['id'] = 1088,
		['starLevel'] = 7,
		['level'] = 184,
		['needCoin'] = 64750,
	};
		['1089'] = {
		['id'] = 1089,
		['starLevel'] = 7,
		['level'] = 185,
		['needCoin'] = 65100,
	};
		['1090'] = {
		['id'] = 1090,
		['starLevel'] = 7,
		['level'] = 186,
		['needCoin'] = 65450,
	};
		['1091'] = {
		['id'] = 1091,
		['starLevel'] = 7,
		['level'] = 187,
		['needCoin'] = 65800,
	};
		['1092'] = {
		['id'] = 1092,
		['starLevel'] = 7,
		['level'] = 188,
		['needCoin'] = 66150,
	};
		['1093'] = {
		['id'] = 1093,
		['starLevel'] = 7,
		['level'] = 189,
		['needCoin'] = 66500,
	};
		['1094'] = {
		['id'] = 1094,
		['starLevel'] = 7,
		['level'] = 190,
		['needCoin'] = 66850,
	};
		['1095'] = {
		['id'] = 1095,
		['starLevel'] = 7,
		['level'] = 191,
		['needCoin'] = 67200,
	};
		['1096'] = {
		['id'] = 1096,
		['starLevel'] = 7,
		['level'] = 192,
		['needCoin'] = 67550,
	};
		['1097'] = {
		['id'] = 1097,
		['starLevel'] = 7,
		['level'] = 193,
		['needCoin'] = 67900,
	};
		['1098'] = {
		['id'] = 1098,
		['starLevel'] = 7,
		['level'] = 194,
		['needCoin'] = 68250,
	};
		['1099'] = {
		['id'] = 1099,
		['starLevel'] = 7,
		['level'] = 195,
		['needCoin'] = 68600,
	};
		['1100'] = {
		['id'] = 1100,
		['starLevel'] = 7,
		['level'] = 196,
		['needCoin'] = 68950,
	};
		['1101'] = {
		['id'] = 1101,
		['starLevel'] = 7,
		['level'] = 197,
		['needCoin'] = 69300,
	};
		['1102'] = {
		['id'] = 1102,
		['starLevel'] = 7,
		['level'] = 198,
		['needCoin'] = 69650,
	};
		['1103'] = {
		['id'] = 1103,
		['starLevel'] = 7,
		['level'] = 199,
		['needCoin'] = 70000,
	};
		['1104'] = {
		['id'] = 1104,
		['starLevel'] = 7,
		['level'] = 200,
		['needCoin'] = 70350,
	};
		['1105'] = {
		['id'] = 1105,
		['starLevel'] = 7,
		['level'] = 201,
		['needCoin'] = 70700,
	};
		['1106'] = {
		['id'] = 1106,
		['starLevel'] = 7,
		['level'] = 202,
		['needCoin'] = 71050,
	};
		['1107'] = {
		['id'] = 1107,
		['starLevel'] = 7,
		['level'] = 203,
		['needCoin'] = 71400,
	};
		['1108'] = {
		['id'] = 1108,
		['starLevel'] = 7,
		['level'] = 204,
		['needCoin'] = 71750,
	};
		['1109'] = {
		['id'] = 1109,
		['starLevel'] = 7,
		['level'] = 205,
		['needCoin'] = 72100,
	};
		['1110'] = {
		['id'] = 1110,
		['starLevel'] = 7,
		['level'] = 206,
		['needCoin'] = 72450,
	};
		['1111'] = {
		['id'] = 1111,
		['starLevel'] = 7,
		['level'] = 207,
		['needCoin'] = 72800,
	};
		['1112'] = {
		['id'] = 1112,
		['starLevel'] = 7,
		['level'] = 208,
		['needCoin'] = 73150,
	};
		['1113'] = {
		['id'] = 1113,
		['starLevel'] = 7,
		['level'] = 209,
		['needCoin'] = 73500,
	};
		['1114'] = {
		['id'] = 1114,
		['starLevel'] = 7,
		['level'] = 210,
		['needCoin'] = 73850,
	};
		['1115'] = {
		['id'] = 1115,
		['starLevel'] = 7,
		['level'] = 211,
		['needCoin'] = 74200,
	};
		['1116'] = {
		['id'] = 1116,
		['starLevel'] = 7,
		['level'] = 212,
		['needCoin'] = 74550,
	};
		['1117'] = {
		['id'] = 1117,
		['starLevel'] = 7,
		['level'] = 213,
		['needCoin'] = 74900,
	};
		['1118'] = {
		['id'] = 1118,
		['starLevel'] = 7,
		['level'] = 214,
		['needCoin'] = 75250,
	};
		['1119'] = {
		['id'] = 1119,
		['starLevel'] = 7,
		['level'] = 215,
		['needCoin'] = 75600,
	};
		['1120'] = {
		['id'] = 1120,
		['starLevel'] = 7,
		['level'] = 216,
		['needCoin'] = 75950,
	};
		['1121'] = {
		['id'] = 1121,
		['starLevel'] = 7,
		['level'] = 217,
		['needCoin'] = 76300,
	};
		['1122'] = {
		['id'] = 1122,
		['starLevel'] = 7,
		['level'] = 218,
		['needCoin'] = 76650,
	};
		['1123'] = {
		['id'] = 1123,
		['starLevel'] = 7,
		['level'] = 219,
		['needCoin'] = 77000,
	};
		['1124'] = {
		['id'] = 1124,
		['starLevel'] = 7,
		['level'] = 220,
		['needCoin'] = 77350,
	};
		['1125'] = {
		['id'] = 1125,
		['starLevel'] = 7,
		['level'] = 221,
		['needCoin'] = 77700,
	};
		['1126'] = {
		['id'] = 1126,
		['starLevel'] = 7,
		['level'] = 222,
		['needCoin'] = 78050,
	};
		['1127'] = {
		['id'] = 1127,
		['starLevel'] = 7,
		['level'] = 223,
		['needCoin'] = 78400,
	};
		['1128'] = {
		['id'] = 1128,
		['starLevel'] = 7,
		['level'] = 224,
		['needCoin'] = 78750,
	};
		['1129'] = {
		['id'] = 1129,
		['starLevel'] = 7,
		['level'] = 225,
		['needCoin'] = 79100,
	};
		['1130'] = {
		['id'] = 1130,
		['starLevel'] = 7,
		['level'] = 226,
		['needCoin'] = 79450,
	};
		['1131'] = {
		['id'] = 1131,
		['starLevel'] = 7,
		['level'] = 227,
		['needCoin'] = 79800,
	};
		['1132'] = {
		['id'] = 1132,
		['starLevel'] = 7,
		['level'] = 228,
		['needCoin'] = 80150,
	};
		['1133'] = {
		['id'] = 1133,
		['starLevel'] = 7,
		['level'] = 229,
		['needCoin'] = 80500,
	};
		['1134'] = {
		['id'] = 1134,
		['starLevel'] = 7,
		['level'] = 230,
		['needCoin'] = 80850,
	};
		['1135'] = {
		['id'] = 1135,
		['starLevel'] = 7,
		['level'] = 231,
		['needCoin'] = 81200,
	};
		['1136'] = {
		['id'] = 1136,
		['starLevel'] = 7,
		['level'] = 232,
		['needCoin'] = 81550,
	};
		['1137'] = {
		['id'] = 1137,
		['starLevel'] = 7,
		['level'] = 233,
		['needCoin'] = 81900,
	};
		['1138'] = {
		['id'] = 1138,
		['starLevel'] = 7,
		['level'] = 234,
		['needCoin'] = 82250,
	};
		['1139'] = {
		['id'] = 1139,
		['starLevel'] = 7,
		['level'] = 235,
		['needCoin'] = 82600,
	};
		['1140'] = {
		['id'] = 1140,
		['starLevel'] = 7,
		['level'] = 236,
		['needCoin'] = 82950,
	};
		['1141'] = {
		['id'] = 1141,
		['starLevel'] = 7,
		['level'] = 237,
		['needCoin'] = 83300,
	};
		['1142'] = {
		['id'] = 1142,
		['starLevel'] = 7,
		['level'] = 238,
		['needCoin'] = 83650,
	};
		['1143'] = {
		['id'] = 1143,
		['starLevel'] = 7,
		['level'] = 239,
		['needCoin'] = 84000,
	};
		['1144'] = {
		['id'] = 1144,
		['starLevel'] = 7,
		['level'] = 240,
		['needCoin'] = 84350,
	};
		['1145'] = {
		['id'] = 1145,
		['starLevel'] = 7,
		['level'] = 241,
		['needCoin'] = 84700,
	};
		['1146'] = {
		['id'] = 1146,
		['starLevel'] = 7,
		['level'] = 242,
		['needCoin'] = 85050,
	};
		['1147'] = {
		['id'] = 1147,
		['starLevel'] = 7,
		['level'] = 243,
		['needCoin'] = 85400,
	};
		['1148'] = {
		['id'] = 1148,
		['starLevel'] = 7,
		['level'] = 244,
		['needCoin'] = 85750,
	};
		['1149'] = {
		['id'] = 1149,
		['starLevel'] = 7,
		['level'] = 245,
		['needCoin'] = 86100,
	};
		['1150'] = {
		['id'] = 1150,
		['starLevel'] = 7,
		['level'] = 246,
		['needCoin'] = 86450,
	};
		['1151'] = {
		['id'] = 1151,
		['starLevel'] = 7,
		['level'] = 247,
		['needCoin'] = 86800,
	};
		['1152'] = {
		['id'] = 1152,
		['starLevel'] = 7,
		['level'] = 248,
		['needCoin'] = 87150,
	};
		['1153'] = {
		['id'] = 1153,
		['starLevel'] = 7,
		['level'] = 249,
		['needCoin'] = 87500,
	};
		['1154'] = {
		['id'] = 1154,
		['starLevel'] = 7,
		['level'] = 250,
		['needCoin'] = 87850,
	};
		['1155'] = {
		['id'] = 1155,
		['starLevel'] = 7,
		['level'] = 251,
		['needCoin'] = 88200,
	};
		['1156'] = {
		['id'] = 1156,
		['starLevel'] = 7,
		['level'] = 252,
		['needCoin'] = 88550,
	};
		['1157'] = {
		['id'] = 1157,
		['starLevel'] = 7,
		['level'] = 253,
		['needCoin'] = 88900,
	};
		['1158'] = {
		['id'] = 1158,
		['starLevel'] = 7,
		['level'] = 254,
		['needCoin'] = 89250,
	};
		['1159'] = {
		['id'] = 1159,
		['starLevel'] = 7,
		['level'] = 255,
		['needCoin'] = 89600,
	};
		['1160'] = {
		['id'] = 1160,
		['starLevel'] = 7,
		['level'] = 256,
		['needCoin'] = 89950,
	};
		['1161'] = {
		['id'] = 1161,
		['starLevel'] = 7,
		['level'] = 257,
		['needCoin'] = 90300,
	};
		['1162'] = {
		['id'] = 1162,
		['starLevel'] = 7,
		['level'] = 258,
		['needCoin'] = 90650,
	};
		['1163'] = {
		['id'] = 1163,
		['starLevel'] = 7,
		['level'] = 259,
		['needCoin'] = 91000,
	};
		['1164'] = {
		['id'] = 1164,
		['starLevel'] = 7,
		['level'] = 260,
		['needCoin'] = 91350,
	};
		['1165'] = {
		['id'] = 1165,
		['starLevel'] = 7,
		['level'] = 261,
		['needCoin'] = 91700,
	};
		['1166'] = {
		['id'] = 1166,
		['starLevel'] = 7,
		['level'] = 262,
		['needCoin'] = 92050,
	};
		['1167'] = {
		['id'] = 1167,
		['starLevel'] = 7,
		['level'] = 263,
		['needCoin'] = 92400,
	};
		['1168'] = {
		['id'] = 1168,
		['starLevel'] = 7,
		['level'] = 264,
		['needCoin'] = 92750,
	};
		['1169'] = {
		['id'] = 1169,
		['starLevel'] = 7,
		['level'] = 265,
		['needCoin'] = 93100,
	};
		['1170'] = {
		['id'] = 1170,
		['starLevel'] = 7,
		['level'] = 266,
		['needCoin'] = 93450,
	};
		['1171'] = {
		['id'] = 1171,
		['starLevel'] = 7,
		['level'] = 267,
		['needCoin'] = 93800,
	};
		['1172'] = {
		['id'] = 1172,
		['starLevel'] = 7,
		['level'] = 268,
		['needCoin'] = 94150,
	};
		['1173'] = {
		['id'] = 1173,
		['starLevel'] = 7,
		['level'] = 269,
		['needCoin'] = 94500,
	};
		['1174'] = {
		['id'] = 1174,
		['starLevel'] = 7,
		['level'] = 270,
		['needCoin'] = 94850,
	};
		['1175'] = {
		['id'] = 1175,
		['starLevel'] = 7,
		['level'] = 271,
		['needCoin'] = 95200,
	};
		['1176'] = {
		['id'] = 1176,
		['starLevel'] = 7,
		['level'] = 272,
		['needCoin'] = 95550,
	};
		['1177'] = {
		['id'] = 1177,
		['starLevel'] = 7,
		['level'] = 273,
		['needCoin'] = 95900,
	};
		['1178'] = {
		['id'] = 1178,
		['starLevel'] = 7,
		['level'] = 274,
		['needCoin'] = 96250,
	};
		['1179'] = {
		['id'] = 1179,
		['starLevel'] = 7,
		['level'] = 275,
		['needCoin'] = 96600,
	};
		['1180'] = {
		['id'] = 1180,
		['starLevel'] = 7,
		['level'] = 276,
		['needCoin'] = 96950,
	};
		['1181'] = {
		['id'] = 1181,
		['starLevel'] = 7,
		['level'] = 277,
		['needCoin'] = 97300,
	};
		['1182'] = {
		['id'] = 1182,
		['starLevel'] = 7,
		['level'] = 278,
		['needCoin'] = 97650,
	};
		['1183'] = {
		['id'] = 1183,
		['starLevel'] = 7,
		['level'] = 279,
		['needCoin'] = 98000,
	};
		['1184'] = {
		['id'] = 1184,
		['starLevel'] = 7,
		['level'] = 280,
		['needCoin'] = 98350,
	};
		['1185'] = {
		['id'] = 1185,
		['starLevel'] = 7,
		['level'] = 281,
		['needCoin'] = 98700,
	};
		['1186'] = {
		['id'] = 1186,
		['starLevel'] = 7,
		['level'] = 282,
		['needCoin'] = 99050,
	};
		['1187'] = {
		['id'] = 1187,
		['starLevel'] = 7,
		['level'] = 283,
		['needCoin'] = 99400,
	};
		['1188'] = {
		['id'] = 1188,
		['starLevel'] = 7,
		['level'] = 284,
		['needCoin'] = 99750,
	};
		['1189'] = {
		['id'] = 1189,
		['starLevel'] = 7,
		['level'] = 285,
		['needCoin'] = 100100,
	};
		['1190'] = {
		['id'] = 1190,
		['starLevel'] = 7,
		['level'] = 286,
		['needCoin'] = 100450,
	};
		['1191'] = {
		['id'] = 1191,
		['starLevel'] = 7,
		['level'] = 287,
		['needCoin'] = 100800,
	};
		['1192'] = {
		['id'] = 1192,
		['starLevel'] = 7,
		['level'] = 288,
		['needCoin'] = 101150,
	};
		['1193'] = {
		['id'] = 1193,
		['starLevel'] = 7,
		['level'] = 289,
		['needCoin'] = 101500,
	};
		['1194'] = {
		['id'] = 1194,
		['starLevel'] = 7,
		['level'] = 290,
		['needCoin'] = 101850,
	};
		['1195'] = {
		['id'] = 1195,
		['starLevel'] = 7,
		['level'] = 291,
		['needCoin'] = 102200,
	};
		['1196'] = {
		['id'] = 1196,
		['starLevel'] = 7,
		['level'] = 292,
		['needCoin'] = 102550,
	};
		['1197'] = {
		['id'] = 1197,
		['starLevel'] = 7,
		['level'] = 293,
		['needCoin'] = 102900,
	};
		['1198'] = {
		['id'] = 1198,
		['starLevel'] = 7,
		['level'] = 294,
		['needCoin'] = 103250,
	};
		['1199'] = {
		['id'] = 1199,
		['starLevel'] = 7,
		['level'] = 295,
		['needCoin'] = 103600,
	};
		['1200'] = {
		['id'] = 1200,
		['starLevel'] = 7,
		['level'] = 296,
		['needCoin'] = 103950,
	};
		['1201'] = {
		['id'] = 1201,
		['starLevel'] = 7,
		['level'] = 297,
		['needCoin'] = 104300,
	};
		['1202'] = {
		['id'] = 1202,
		['starLevel'] = 7,
		['level'] = 298,
		['needCoin'] = 104650,
	};
		['1203'] = {
		['id'] = 1203,
		['starLevel'] = 7,
		['level'] = 299,
		['needCoin'] = 105000,
	};
		['1204'] = {
		['id'] = 1204,
		['starLevel'] = 7,
		['level'] = 300,
		['needCoin'] = 105350,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "EquipIntensifyConfig") .. tostring(key)) end})
return t