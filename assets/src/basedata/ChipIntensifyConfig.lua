local t={
		['1'] = {
		['id'] = 1,
		['starLevel'] = 2,
		['level'] = 0,
		['needExp'] = 20,
	};
		['2'] = {
		['id'] = 2,
		['starLevel'] = 2,
		['level'] = 1,
		['needExp'] = 40,
	};
		['3'] = {
		['id'] = 3,
		['starLevel'] = 2,
		['level'] = 2,
		['needExp'] = 60,
	};
		['4'] = {
		['id'] = 4,
		['starLevel'] = 2,
		['level'] = 3,
		['needExp'] = 80,
	};
		['5'] = {
		['id'] = 5,
		['starLevel'] = 2,
		['level'] = 4,
		['needExp'] = 100,
	};
		['6'] = {
		['id'] = 6,
		['starLevel'] = 2,
		['level'] = 5,
		['needExp'] = 120,
	};
		['7'] = {
		['id'] = 7,
		['starLevel'] = 2,
		['level'] = 6,
		['needExp'] = 140,
	};
		['8'] = {
		['id'] = 8,
		['starLevel'] = 2,
		['level'] = 7,
		['needExp'] = 160,
	};
		['9'] = {
		['id'] = 9,
		['starLevel'] = 2,
		['level'] = 8,
		['needExp'] = 180,
	};
		['10'] = {
		['id'] = 10,
		['starLevel'] = 2,
		['level'] = 9,
		['needExp'] = 200,
	};
		['11'] = {
		['id'] = 11,
		['starLevel'] = 2,
		['level'] = 10,
		['needExp'] = 220,
	};
		['12'] = {
		['id'] = 12,
		['starLevel'] = 2,
		['level'] = 11,
		['needExp'] = 240,
	};
		['13'] = {
		['id'] = 13,
		['starLevel'] = 2,
		['level'] = 12,
		['needExp'] = 260,
	};
		['14'] = {
		['id'] = 14,
		['starLevel'] = 2,
		['level'] = 13,
		['needExp'] = 280,
	};
		['15'] = {
		['id'] = 15,
		['starLevel'] = 2,
		['level'] = 14,
		['needExp'] = 300,
	};
		['16'] = {
		['id'] = 16,
		['starLevel'] = 2,
		['level'] = 15,
		['needExp'] = 320,
	};
		['17'] = {
		['id'] = 17,
		['starLevel'] = 2,
		['level'] = 16,
		['needExp'] = 340,
	};
		['18'] = {
		['id'] = 18,
		['starLevel'] = 2,
		['level'] = 17,
		['needExp'] = 360,
	};
		['19'] = {
		['id'] = 19,
		['starLevel'] = 2,
		['level'] = 18,
		['needExp'] = 380,
	};
		['20'] = {
		['id'] = 20,
		['starLevel'] = 2,
		['level'] = 19,
		['needExp'] = 400,
	};
		['21'] = {
		['id'] = 21,
		['starLevel'] = 2,
		['level'] = 20,
		['needExp'] = 420,
	};
		['22'] = {
		['id'] = 22,
		['starLevel'] = 2,
		['level'] = 21,
		['needExp'] = 440,
	};
		['23'] = {
		['id'] = 23,
		['starLevel'] = 2,
		['level'] = 22,
		['needExp'] = 460,
	};
		['24'] = {
		['id'] = 24,
		['starLevel'] = 2,
		['level'] = 23,
		['needExp'] = 480,
	};
		['25'] = {
		['id'] = 25,
		['starLevel'] = 2,
		['level'] = 24,
		['needExp'] = 500,
	};
		['26'] = {
		['id'] = 26,
		['starLevel'] = 2,
		['level'] = 25,
		['needExp'] = 520,
	};
		['27'] = {
		['id'] = 27,
		['starLevel'] = 2,
		['level'] = 26,
		['needExp'] = 540,
	};
		['28'] = {
		['id'] = 28,
		['starLevel'] = 2,
		['level'] = 27,
		['needExp'] = 560,
	};
		['29'] = {
		['id'] = 29,
		['starLevel'] = 2,
		['level'] = 28,
		['needExp'] = 580,
	};
		['30'] = {
		['id'] = 30,
		['starLevel'] = 2,
		['level'] = 29,
		['needExp'] = 600,
	};
		['31'] = {
		['id'] = 31,
		['starLevel'] = 2,
		['level'] = 30,
		['needExp'] = 620,
	};
		['32'] = {
		['id'] = 32,
		['starLevel'] = 2,
		['level'] = 31,
		['needExp'] = 640,
	};
		['33'] = {
		['id'] = 33,
		['starLevel'] = 2,
		['level'] = 32,
		['needExp'] = 660,
	};
		['34'] = {
		['id'] = 34,
		['starLevel'] = 2,
		['level'] = 33,
		['needExp'] = 680,
	};
		['35'] = {
		['id'] = 35,
		['starLevel'] = 2,
		['level'] = 34,
		['needExp'] = 700,
	};
		['36'] = {
		['id'] = 36,
		['starLevel'] = 2,
		['level'] = 35,
		['needExp'] = 720,
	};
		['37'] = {
		['id'] = 37,
		['starLevel'] = 2,
		['level'] = 36,
		['needExp'] = 740,
	};
		['38'] = {
		['id'] = 38,
		['starLevel'] = 2,
		['level'] = 37,
		['needExp'] = 760,
	};
		['39'] = {
		['id'] = 39,
		['starLevel'] = 2,
		['level'] = 38,
		['needExp'] = 780,
	};
		['40'] = {
		['id'] = 40,
		['starLevel'] = 2,
		['level'] = 39,
		['needExp'] = 800,
	};
		['41'] = {
		['id'] = 41,
		['starLevel'] = 2,
		['level'] = 40,
		['needExp'] = 820,
	};
		['42'] = {
		['id'] = 42,
		['starLevel'] = 2,
		['level'] = 41,
		['needExp'] = 840,
	};
		['43'] = {
		['id'] = 43,
		['starLevel'] = 2,
		['level'] = 42,
		['needExp'] = 860,
	};
		['44'] = {
		['id'] = 44,
		['starLevel'] = 2,
		['level'] = 43,
		['needExp'] = 880,
	};
		['45'] = {
		['id'] = 45,
		['starLevel'] = 2,
		['level'] = 44,
		['needExp'] = 900,
	};
		['46'] = {
		['id'] = 46,
		['starLevel'] = 2,
		['level'] = 45,
		['needExp'] = 920,
	};
		['47'] = {
		['id'] = 47,
		['starLevel'] = 2,
		['level'] = 46,
		['needExp'] = 940,
	};
		['48'] = {
		['id'] = 48,
		['starLevel'] = 2,
		['level'] = 47,
		['needExp'] = 960,
	};
		['49'] = {
		['id'] = 49,
		['starLevel'] = 2,
		['level'] = 48,
		['needExp'] = 980,
	};
		['50'] = {
		['id'] = 50,
		['starLevel'] = 2,
		['level'] = 49,
		['needExp'] = 1000,
	};
		['51'] = {
		['id'] = 51,
		['starLevel'] = 2,
		['level'] = 50,
		['needExp'] = 1020,
	};
		['52'] = {
		['id'] = 52,
		['starLevel'] = 2,
		['level'] = 51,
		['needExp'] = 1040,
	};
		['53'] = {
		['id'] = 53,
		['starLevel'] = 2,
		['level'] = 52,
		['needExp'] = 1060,
	};
		['54'] = {
		['id'] = 54,
		['starLevel'] = 2,
		['level'] = 53,
		['needExp'] = 1080,
	};
		['55'] = {
		['id'] = 55,
		['starLevel'] = 2,
		['level'] = 54,
		['needExp'] = 1100,
	};
		['56'] = {
		['id'] = 56,
		['starLevel'] = 2,
		['level'] = 55,
		['needExp'] = 1120,
	};
		['57'] = {
		['id'] = 57,
		['starLevel'] = 2,
		['level'] = 56,
		['needExp'] = 1140,
	};
		['58'] = {
		['id'] = 58,
		['starLevel'] = 2,
		['level'] = 57,
		['needExp'] = 1160,
	};
		['59'] = {
		['id'] = 59,
		['starLevel'] = 2,
		['level'] = 58,
		['needExp'] = 1180,
	};
		['60'] = {
		['id'] = 60,
		['starLevel'] = 2,
		['level'] = 59,
		['needExp'] = 1200,
	};
		['61'] = {
		['id'] = 61,
		['starLevel'] = 2,
		['level'] = 60,
		['needExp'] = 0,
	};
		['62'] = {
		['id'] = 62,
		['starLevel'] = 3,
		['level'] = 0,
		['needExp'] = 30,
	};
		['63'] = {
		['id'] = 63,
		['starLevel'] = 3,
		['level'] = 1,
		['needExp'] = 60,
	};
		['64'] = {
		['id'] = 64,
		['starLevel'] = 3,
		['level'] = 2,
		['needExp'] = 90,
	};
		['65'] = {
		['id'] = 65,
		['starLevel'] = 3,
		['level'] = 3,
		['needExp'] = 120,
	};
		['66'] = {
		['id'] = 66,
		['starLevel'] = 3,
		['level'] = 4,
		['needExp'] = 150,
	};
		['67'] = {
		['id'] = 67,
		['starLevel'] = 3,
		['level'] = 5,
		['needExp'] = 180,
	};
		['68'] = {
		['id'] = 68,
		['starLevel'] = 3,
		['level'] = 6,
		['needExp'] = 210,
	};
		['69'] = {
		['id'] = 69,
		['starLevel'] = 3,
		['level'] = 7,
		['needExp'] = 240,
	};
		['70'] = {
		['id'] = 70,
		['starLevel'] = 3,
		['level'] = 8,
		['needExp'] = 270,
	};
		['71'] = {
		['id'] = 71,
		['starLevel'] = 3,
		['level'] = 9,
		['needExp'] = 300,
	};
		['72'] = {
		['id'] = 72,
		['starLevel'] = 3,
		['level'] = 10,
		['needExp'] = 330,
	};
		['73'] = {
		['id'] = 73,
		['starLevel'] = 3,
		['level'] = 11,
		['needExp'] = 360,
	};
		['74'] = {
		['id'] = 74,
		['starLevel'] = 3,
		['level'] = 12,
		['needExp'] = 390,
	};
		['75'] = {
		['id'] = 75,
		['starLevel'] = 3,
		['level'] = 13,
		['needExp'] = 420,
	};
		['76'] = {
		['id'] = 76,
		['starLevel'] = 3,
		['level'] = 14,
		['needExp'] = 450,
	};
		['77'] = {
		['id'] = 77,
		['starLevel'] = 3,
		['level'] = 15,
		['needExp'] = 480,
	};
		['78'] = {
		['id'] = 78,
		['starLevel'] = 3,
		['level'] = 16,
		['needExp'] = 510,
	};
		['79'] = {
		['id'] = 79,
		['starLevel'] = 3,
		['level'] = 17,
		['needExp'] = 540,
	};
		['80'] = {
		['id'] = 80,
		['starLevel'] = 3,
		['level'] = 18,
		['needExp'] = 570,
	};
		['81'] = {
		['id'] = 81,
		['starLevel'] = 3,
		['level'] = 19,
		['needExp'] = 600,
	};
		['82'] = {
		['id'] = 82,
		['starLevel'] = 3,
		['level'] = 20,
		['needExp'] = 630,
	};
		['83'] = {
		['id'] = 83,
		['starLevel'] = 3,
		['level'] = 21,
		['needExp'] = 660,
	};
		['84'] = {
		['id'] = 84,
		['starLevel'] = 3,
		['level'] = 22,
		['needExp'] = 690,
	};
		['85'] = {
		['id'] = 85,
		['starLevel'] = 3,
		['level'] = 23,
		['needExp'] = 720,
	};
		['86'] = {
		['id'] = 86,
		['starLevel'] = 3,
		['level'] = 24,
		['needExp'] = 750,
	};
		['87'] = {
		['id'] = 87,
		['starLevel'] = 3,
		['level'] = 25,
		['needExp'] = 780,
	};
		['88'] = {
		['id'] = 88,
		['starLevel'] = 3,
		['level'] = 26,
		['needExp'] = 810,
	};
		['89'] = {
		['id'] = 89,
		['starLevel'] = 3,
		['level'] = 27,
		['needExp'] = 840,
	};
		['90'] = {
		['id'] = 90,
		['starLevel'] = 3,
		['level'] = 28,
		['needExp'] = 870,
	};
		['91'] = {
		['id'] = 91,
		['starLevel'] = 3,
		['level'] = 29,
		['needExp'] = 900,
	};
		['92'] = {
		['id'] = 92,
		['starLevel'] = 3,
		['level'] = 30,
		['needExp'] = 930,
	};
		['93'] = {
		['id'] = 93,
		['starLevel'] = 3,
		['level'] = 31,
		['needExp'] = 960,
	};
		['94'] = {
		['id'] = 94,
		['starLevel'] = 3,
		['level'] = 32,
		['needExp'] = 990,
	};
		['95'] = {
		['id'] = 95,
		['starLevel'] = 3,
		['level'] = 33,
		['needExp'] = 1020,
	};
		['96'] = {
		['id'] = 96,
		['starLevel'] = 3,
		['level'] = 34,
		['needExp'] = 1050,
	};
		['97'] = {
		['id'] = 97,
		['starLevel'] = 3,
		['level'] = 35,
		['needExp'] = 1080,
	};
		['98'] = {
		['id'] = 98,
		['starLevel'] = 3,
		['level'] = 36,
		['needExp'] = 1110,
	};
		['99'] = {
		['id'] = 99,
		['starLevel'] = 3,
		['level'] = 37,
		['needExp'] = 1140,
	};
		['100'] = {
		['id'] = 100,
		['starLevel'] = 3,
		['level'] = 38,
		['needExp'] = 1170,
	};
		['101'] = {
		['id'] = 101,
		['starLevel'] = 3,
		['level'] = 39,
		['needExp'] = 1200,
	};
		['102'] = {
		['id'] = 102,
		['starLevel'] = 3,
		['level'] = 40,
		['needExp'] = 1230,
	};
		['103'] = {
		['id'] = 103,
		['starLevel'] = 3,
		['level'] = 41,
		['needExp'] = 1260,
	};
		['104'] = {
		['id'] = 104,
		['starLevel'] = 3,
		['level'] = 42,
		['needExp'] = 1290,
	};
		['105'] = {
		['id'] = 105,
		['starLevel'] = 3,
		['level'] = 43,
		['needExp'] = 1320,
	};
		['106'] = {
		['id'] = 106,
		['starLevel'] = 3,
		['level'] = 44,
		['needExp'] = 1350,
	};
		['107'] = {
		['id'] = 107,
		['starLevel'] = 3,
		['level'] = 45,
		['needExp'] = 1380,
	};
		['108'] = {
		['id'] = 108,
		['starLevel'] = 3,
		['level'] = 46,
		['needExp'] = 1410,
	};
		['109'] = {
		['id'] = 109,
		['starLevel'] = 3,
		['level'] = 47,
		['needExp'] = 1440,
	};
		['110'] = {
		['id'] = 110,
		['starLevel'] = 3,
		['level'] = 48,
		['needExp'] = 1470,
	};
		['111'] = {
		['id'] = 111,
		['starLevel'] = 3,
		['level'] = 49,
		['needExp'] = 1500,
	};
		['112'] = {
		['id'] = 112,
		['starLevel'] = 3,
		['level'] = 50,
		['needExp'] = 1530,
	};
		['113'] = {
		['id'] = 113,
		['starLevel'] = 3,
		['level'] = 51,
		['needExp'] = 1560,
	};
		['114'] = {
		['id'] = 114,
		['starLevel'] = 3,
		['level'] = 52,
		['needExp'] = 1590,
	};
		['115'] = {
		['id'] = 115,
		['starLevel'] = 3,
		['level'] = 53,
		['needExp'] = 1620,
	};
		['116'] = {
		['id'] = 116,
		['starLevel'] = 3,
		['level'] = 54,
		['needExp'] = 1650,
	};
		['117'] = {
		['id'] = 117,
		['starLevel'] = 3,
		['level'] = 55,
		['needExp'] = 1680,
	};
		['118'] = {
		['id'] = 118,
		['starLevel'] = 3,
		['level'] = 56,
		['needExp'] = 1710,
	};
		['119'] = {
		['id'] = 119,
		['starLevel'] = 3,
		['level'] = 57,
		['needExp'] = 1740,
	};
		['120'] = {
		['id'] = 120,
		['starLevel'] = 3,
		['level'] = 58,
		['needExp'] = 1770,
	};
		['121'] = {
		['id'] = 121,
		['starLevel'] = 3,
		['level'] = 59,
		['needExp'] = 1800,
	};
		['122'] = {
		['id'] = 122,
		['starLevel'] = 3,
		['level'] = 60,
		['needExp'] = 0,
	};
		['123'] = {
		['id'] = 123,
		['starLevel'] = 4,
		['level'] = 0,
		['needExp'] = 40,
	};
		['124'] = {
		['id'] = 124,
		['starLevel'] = 4,
		['level'] = 1,
		['needExp'] = 80,
	};
		['125'] = {
		['id'] = 125,
		['starLevel'] = 4,
		['level'] = 2,
		['needExp'] = 120,
	};
		['126'] = {
		['id'] = 126,
		['starLevel'] = 4,
		['level'] = 3,
		['needExp'] = 160,
	};
		['127'] = {
		['id'] = 127,
		['starLevel'] = 4,
		['level'] = 4,
		['needExp'] = 200,
	};
		['128'] = {
		['id'] = 128,
		['starLevel'] = 4,
		['level'] = 5,
		['needExp'] = 240,
	};
		['129'] = {
		['id'] = 129,
		['starLevel'] = 4,
		['level'] = 6,
		['needExp'] = 280,
	};
		['130'] = {
		['id'] = 130,
		['starLevel'] = 4,
		['level'] = 7,
		['needExp'] = 320,
	};
		['131'] = {
		['id'] = 131,
		['starLevel'] = 4,
		['level'] = 8,
		['needExp'] = 360,
	};
		['132'] = {
		['id'] = 132,
		['starLevel'] = 4,
		['level'] = 9,
		['needExp'] = 400,
	};
		['133'] = {
		['id'] = 133,
		['starLevel'] = 4,
		['level'] = 10,
		['needExp'] = 440,
	};
		['134'] = {
		['id'] = 134,
		['starLevel'] = 4,
		['level'] = 11,
		['needExp'] = 480,
	};
		['135'] = {
		['id'] = 135,
		['starLevel'] = 4,
		['level'] = 12,
		['needExp'] = 520,
	};
		['136'] = {
		['id'] = 136,
		['starLevel'] = 4,
		['level'] = 13,
		['needExp'] = 560,
	};
		['137'] = {
		['id'] = 137,
		['starLevel'] = 4,
		['level'] = 14,
		['needExp'] = 600,
	};
		['138'] = {
		['id'] = 138,
		['starLevel'] = 4,
		['level'] = 15,
		['needExp'] = 640,
	};
		['139'] = {
		['id'] = 139,
		['starLevel'] = 4,
		['level'] = 16,
		['needExp'] = 680,
	};
		['140'] = {
		['id'] = 140,
		['starLevel'] = 4,
		['level'] = 17,
		['needExp'] = 720,
	};
		['141'] = {
		['id'] = 141,
		['starLevel'] = 4,
		['level'] = 18,
		['needExp'] = 760,
	};
		['142'] = {
		['id'] = 142,
		['starLevel'] = 4,
		['level'] = 19,
		['needExp'] = 800,
	};
		['143'] = {
		['id'] = 143,
		['starLevel'] = 4,
		['level'] = 20,
		['needExp'] = 840,
	};
		['144'] = {
		['id'] = 144,
		['starLevel'] = 4,
		['level'] = 21,
		['needExp'] = 880,
	};
		['145'] = {
		['id'] = 145,
		['starLevel'] = 4,
		['level'] = 22,
		['needExp'] = 920,
	};
		['146'] = {
		['id'] = 146,
		['starLevel'] = 4,
		['level'] = 23,
		['needExp'] = 960,
	};
		['147'] = {
		['id'] = 147,
		['starLevel'] = 4,
		['level'] = 24,
		['needExp'] = 1000,
	};
		['148'] = {
		['id'] = 148,
		['starLevel'] = 4,
		['level'] = 25,
		['needExp'] = 1040,
	};
		['149'] = {
		['id'] = 149,
		['starLevel'] = 4,
		['level'] = 26,
		['needExp'] = 1080,
	};
		['150'] = {
		['id'] = 150,
		['starLevel'] = 4,
		['level'] = 27,
		['needExp'] = 1120,
	};
		['151'] = {
		['id'] = 151,
		['starLevel'] = 4,
		['level'] = 28,
		['needExp'] = 1160,
	};
		['152'] = {
		['id'] = 152,
		['starLevel'] = 4,
		['level'] = 29,
		['needExp'] = 1200,
	};
		['153'] = {
		['id'] = 153,
		['starLevel'] = 4,
		['level'] = 30,
		['needExp'] = 1240,
	};
		['154'] = {
		['id'] = 154,
		['starLevel'] = 4,
		['level'] = 31,
		['needExp'] = 1280,
	};
		['155'] = {
		['id'] = 155,
		['starLevel'] = 4,
		['level'] = 32,
		['needExp'] = 1320,
	};
		['156'] = {
		['id'] = 156,
		['starLevel'] = 4,
		['level'] = 33,
		['needExp'] = 1360,
	};
		['157'] = {
		['id'] = 157,
		['starLevel'] = 4,
		['level'] = 34,
		['needExp'] = 1400,
	};
		['158'] = {
		['id'] = 158,
		['starLevel'] = 4,
		['level'] = 35,
		['needExp'] = 1440,
	};
		['159'] = {
		['id'] = 159,
		['starLevel'] = 4,
		['level'] = 36,
		['needExp'] = 1480,
	};
		['160'] = {
		['id'] = 160,
		['starLevel'] = 4,
		['level'] = 37,
		['needExp'] = 1520,
	};
		['161'] = {
		['id'] = 161,
		['starLevel'] = 4,
		['level'] = 38,
		['needExp'] = 1560,
	};
		['162'] = {
		['id'] = 162,
		['starLevel'] = 4,
		['level'] = 39,
		['needExp'] = 1600,
	};
		['163'] = {
		['id'] = 163,
		['starLevel'] = 4,
		['level'] = 40,
		['needExp'] = 1640,
	};
		['164'] = {
		['id'] = 164,
		['starLevel'] = 4,
		['level'] = 41,
		['needExp'] = 1680,
	};
		['165'] = {
		['id'] = 165,
		['starLevel'] = 4,
		['level'] = 42,
		['needExp'] = 1720,
	};
		['166'] = {
		['id'] = 166,
		['starLevel'] = 4,
		['level'] = 43,
		['needExp'] = 1760,
	};
		['167'] = {
		['id'] = 167,
		['starLevel'] = 4,
		['level'] = 44,
		['needExp'] = 1800,
	};
		['168'] = {
		['id'] = 168,
		['starLevel'] = 4,
		['level'] = 45,
		['needExp'] = 1840,
	};
		['169'] = {
		['id'] = 169,
		['starLevel'] = 4,
		['level'] = 46,
		['needExp'] = 1880,
	};
		['170'] = {
		['id'] = 170,
		['starLevel'] = 4,
		['level'] = 47,
		['needExp'] = 1920,
	};
		['171'] = {
		['id'] = 171,
		['starLevel'] = 4,
		['level'] = 48,
		['needExp'] = 1960,
	};
		['172'] = {
		['id'] = 172,
		['starLevel'] = 4,
		['level'] = 49,
		['needExp'] = 2000,
	};
		['173'] = {
		['id'] = 173,
		['starLevel'] = 4,
		['level'] = 50,
		['needExp'] = 2040,
	};
		['174'] = {
		['id'] = 174,
		['starLevel'] = 4,
		['level'] = 51,
		['needExp'] = 2080,
	};
		['175'] = {
		['id'] = 175,
		['starLevel'] = 4,
		['level'] = 52,
		['needExp'] = 2120,
	};
		['176'] = {
		['id'] = 176,
		['starLevel'] = 4,
		['level'] = 53,
		['needExp'] = 2160,
	};
		['177'] = {
		['id'] = 177,
		['starLevel'] = 4,
		['level'] = 54,
		['needExp'] = 2200,
	};
		['178'] = {
		['id'] = 178,
		['starLevel'] = 4,
		['level'] = 55,
		['needExp'] = 2240,
	};
		['179'] = {
		['id'] = 179,
		['starLevel'] = 4,
		['level'] = 56,
		['needExp'] = 2280,
	};
		['180'] = {
		['id'] = 180,
		['starLevel'] = 4,
		['level'] = 57,
		['needExp'] = 2320,
	};
		['181'] = {
		['id'] = 181,
		['starLevel'] = 4,
		['level'] = 58,
		['needExp'] = 2360,
	};
		['182'] = {
		['id'] = 182,
		['starLevel'] = 4,
		['level'] = 59,
		['needExp'] = 2400,
	};
		['183'] = {
		['id'] = 183,
		['starLevel'] = 4,
		['level'] = 60,
		['needExp'] = 0,
	};
		['184'] = {
		['id'] = 184,
		['starLevel'] = 5,
		['level'] = 0,
		['needExp'] = 50,
	};
		['185'] = {
		['id'] = 185,
		['starLevel'] = 5,
		['level'] = 1,
		['needExp'] = 100,
	};
		['186'] = {
		['id'] = 186,
		['starLevel'] = 5,
		['level'] = 2,
		['needExp'] = 150,
	};
		['187'] = {
		['id'] = 187,
		['starLevel'] = 5,
		['level'] = 3,
		['needExp'] = 200,
	};
		['188'] = {
		['id'] = 188,
		['starLevel'] = 5,
		['level'] = 4,
		['needExp'] = 250,
	};
		['189'] = {
		['id'] = 189,
		['starLevel'] = 5,
		['level'] = 5,
		['needExp'] = 300,
	};
		['190'] = {
		['id'] = 190,
		['starLevel'] = 5,
		['level'] = 6,
		['needExp'] = 350,
	};
		['191'] = {
		['id'] = 191,
		['starLevel'] = 5,
		['level'] = 7,
		['needExp'] = 400,
	};
		['192'] = {
		['id'] = 192,
		['starLevel'] = 5,
		['level'] = 8,
		['needExp'] = 450,
	};
		['193'] = {
		['id'] = 193,
		['starLevel'] = 5,
		['level'] = 9,
		['needExp'] = 500,
	};
		['194'] = {
		['id'] = 194,
		['starLevel'] = 5,
		['level'] = 10,
		['needExp'] = 550,
	};
		['195'] = {
		['id'] = 195,
		['starLevel'] = 5,
		['level'] = 11,
		['needExp'] = 600,
	};
		['196'] = {
		['id'] = 196,
		['starLevel'] = 5,
		['level'] = 12,
		['needExp'] = 650,
	};
		['197'] = {
		['id'] = 197,
		['starLevel'] = 5,
		['level'] = 13,
		['needExp'] = 700,
	};
		['198'] = {
		['id'] = 198,
		['starLevel'] = 5,
		['level'] = 14,
		['needExp'] = 750,
	};
		['199'] = {
		['id'] = 199,
		['starLevel'] = 5,
		['level'] = 15,
		['needExp'] = 800,
	};
		['200'] = {
		['id'] = 200,
		['starLevel'] = 5,
		['level'] = 16,
		['needExp'] = 850,
	};
		['201'] = {
		['id'] = 201,
		['starLevel'] = 5,
		['level'] = 17,
		['needExp'] = 900,
	};
		['202'] = {
		['id'] = 202,
		['starLevel'] = 5,
		['level'] = 18,
		['needExp'] = 950,
	};
		['203'] = {
		['id'] = 203,
		['starLevel'] = 5,
		['level'] = 19,
		['needExp'] = 1000,
	};
		['204'] = {
		['id'] = 204,
		['starLevel'] = 5,
		['level'] = 20,
		['needExp'] = 1050,
	};
		['205'] = {
		['id'] = 205,
		['starLevel'] = 5,
		['level'] = 21,
		['needExp'] = 1100,
	};
		['206'] = {
		['id'] = 206,
		['starLevel'] = 5,
		['level'] = 22,
		['needExp'] = 1150,
	};
		['207'] = {
		['id'] = 207,
		['starLevel'] = 5,
		['level'] = 23,
		['needExp'] = 1200,
	};
		['208'] = {
		['id'] = 208,
		['starLevel'] = 5,
		['level'] = 24,
		['needExp'] = 1250,
	};
		['209'] = {
		['id'] = 209,
		['starLevel'] = 5,
		['level'] = 25,
		['needExp'] = 1300,
	};
		['210'] = {
		['id'] = 210,
		['starLevel'] = 5,
		['level'] = 26,
		['needExp'] = 1350,
	};
		['211'] = {
		['id'] = 211,
		['starLevel'] = 5,
		['level'] = 27,
		['needExp'] = 1400,
	};
		['212'] = {
		['id'] = 212,
		['starLevel'] = 5,
		['level'] = 28,
		['needExp'] = 1450,
	};
		['213'] = {
		['id'] = 213,
		['starLevel'] = 5,
		['level'] = 29,
		['needExp'] = 1500,
	};
		['214'] = {
		['id'] = 214,
		['starLevel'] = 5,
		['level'] = 30,
		['needExp'] = 1550,
	};
		['215'] = {
		['id'] = 215,
		['starLevel'] = 5,
		['level'] = 31,
		['needExp'] = 1600,
	};
		['216'] = {
		['id'] = 216,
		['starLevel'] = 5,
		['level'] = 32,
		['needExp'] = 1650,
	};
		['217'] = {
		['id'] = 217,
		['starLevel'] = 5,
		['level'] = 33,
		['needExp'] = 1700,
	};
		['218'] = {
		['id'] = 218,
		['starLevel'] = 5,
		['level'] = 34,
		['needExp'] = 1750,
	};
		['219'] = {
		['id'] = 219,
		['starLevel'] = 5,
		['level'] = 35,
		['needExp'] = 1800,
	};
		['220'] = {
		['id'] = 220,
		['starLevel'] = 5,
		['level'] = 36,
		['needExp'] = 1850,
	};
		['221'] = {
		['id'] = 221,
		['starLevel'] = 5,
		['level'] = 37,
		['needExp'] = 1900,
	};
		['222'] = {
		['id'] = 222,
		['starLevel'] = 5,
		['level'] = 38,
		['needExp'] = 1950,
	};
		['223'] = {
		['id'] = 223,
		['starLevel'] = 5,
		['level'] = 39,
		['needExp'] = 2000,
	};
		['224'] = {
		['id'] = 224,
		['starLevel'] = 5,
		['level'] = 40,
		['needExp'] = 2050,
	};
		['225'] = {
		['id'] = 225,
		['starLevel'] = 5,
		['level'] = 41,
		['needExp'] = 2100,
	};
		['226'] = {
		['id'] = 226,
		['starLevel'] = 5,
		['level'] = 42,
		['needExp'] = 2150,
	};
		['227'] = {
		['id'] = 227,
		['starLevel'] = 5,
		['level'] = 43,
		['needExp'] = 2200,
	};
		['228'] = {
		['id'] = 228,
		['starLevel'] = 5,
		['level'] = 44,
		['needExp'] = 2250,
	};
		['229'] = {
		['id'] = 229,
		['starLevel'] = 5,
		['level'] = 45,
		['needExp'] = 2300,
	};
		['230'] = {
		['id'] = 230,
		['starLevel'] = 5,
		['level'] = 46,
		['needExp'] = 2350,
	};
		['231'] = {
		['id'] = 231,
		['starLevel'] = 5,
		['level'] = 47,
		['needExp'] = 2400,
	};
		['232'] = {
		['id'] = 232,
		['starLevel'] = 5,
		['level'] = 48,
		['needExp'] = 2450,
	};
		['233'] = {
		['id'] = 233,
		['starLevel'] = 5,
		['level'] = 49,
		['needExp'] = 2500,
	};
		['234'] = {
		['id'] = 234,
		['starLevel'] = 5,
		['level'] = 50,
		['needExp'] = 2550,
	};
		['235'] = {
		['id'] = 235,
		['starLevel'] = 5,
		['level'] = 51,
		['needExp'] = 2600,
	};
		['236'] = {
		['id'] = 236,
		['starLevel'] = 5,
		['level'] = 52,
		['needExp'] = 2650,
	};
		['237'] = {
		['id'] = 237,
		['starLevel'] = 5,
		['level'] = 53,
		['needExp'] = 2700,
	};
		['238'] = {
		['id'] = 238,
		['starLevel'] = 5,
		['level'] = 54,
		['needExp'] = 2750,
	};
		['239'] = {
		['id'] = 239,
		['starLevel'] = 5,
		['level'] = 55,
		['needExp'] = 2800,
	};
		['240'] = {
		['id'] = 240,
		['starLevel'] = 5,
		['level'] = 56,
		['needExp'] = 2850,
	};
		['241'] = {
		['id'] = 241,
		['starLevel'] = 5,
		['level'] = 57,
		['needExp'] = 2900,
	};
		['242'] = {
		['id'] = 242,
		['starLevel'] = 5,
		['level'] = 58,
		['needExp'] = 2950,
	};
		['243'] = {
		['id'] = 243,
		['starLevel'] = 5,
		['level'] = 59,
		['needExp'] = 3000,
	};
		['244'] = {
		['id'] = 244,
		['starLevel'] = 5,
		['level'] = 60,
		['needExp'] = 0,
	};
		['245'] = {
		['id'] = 245,
		['starLevel'] = 6,
		['level'] = 0,
		['needExp'] = 60,
	};
		['246'] = {
		['id'] = 246,
		['starLevel'] = 6,
		['level'] = 1,
		['needExp'] = 120,
	};
		['247'] = {
		['id'] = 247,
		['starLevel'] = 6,
		['level'] = 2,
		['needExp'] = 180,
	};
		['248'] = {
		['id'] = 248,
		['starLevel'] = 6,
		['level'] = 3,
		['needExp'] = 240,
	};
		['249'] = {
		['id'] = 249,
		['starLevel'] = 6,
		['level'] = 4,
		['needExp'] = 300,
	};
		['250'] = {
		['id'] = 250,
		['starLevel'] = 6,
		['level'] = 5,
		['needExp'] = 360,
	};
		['251'] = {
		['id'] = 251,
		['starLevel'] = 6,
		['level'] = 6,
		['needExp'] = 420,
	};
		['252'] = {
		['id'] = 252,
		['starLevel'] = 6,
		['level'] = 7,
		['needExp'] = 480,
	};
		['253'] = {
		['id'] = 253,
		['starLevel'] = 6,
		['level'] = 8,
		['needExp'] = 540,
	};
		['254'] = {
		['id'] = 254,
		['starLevel'] = 6,
		['level'] = 9,
		['needExp'] = 600,
	};
		['255'] = {
		['id'] = 255,
		['starLevel'] = 6,
		['level'] = 10,
		['needExp'] = 660,
	};
		['256'] = {
		['id'] = 256,
		['starLevel'] = 6,
		['level'] = 11,
		['needExp'] = 720,
	};
		['257'] = {
		['id'] = 257,
		['starLevel'] = 6,
		['level'] = 12,
		['needExp'] = 780,
	};
		['258'] = {
		['id'] = 258,
		['starLevel'] = 6,
		['level'] = 13,
		['needExp'] = 840,
	};
		['259'] = {
		['id'] = 259,
		['starLevel'] = 6,
		['level'] = 14,
		['needExp'] = 900,
	};
		['260'] = {
		['id'] = 260,
		['starLevel'] = 6,
		['level'] = 15,
		['needExp'] = 960,
	};
		['261'] = {
		['id'] = 261,
		['starLevel'] = 6,
		['level'] = 16,
		['needExp'] = 1020,
	};
		['262'] = {
		['id'] = 262,
		['starLevel'] = 6,
		['level'] = 17,
		['needExp'] = 1080,
	};
		['263'] = {
		['id'] = 263,
		['starLevel'] = 6,
		['level'] = 18,
		['needExp'] = 1140,
	};
		['264'] = {
		['id'] = 264,
		['starLevel'] = 6,
		['level'] = 19,
		['needExp'] = 1200,
	};
		['265'] = {
		['id'] = 265,
		['starLevel'] = 6,
		['level'] = 20,
		['needExp'] = 1260,
	};
		['266'] = {
		['id'] = 266,
		['starLevel'] = 6,
		['level'] = 21,
		['needExp'] = 1320,
	};
		['267'] = {
		['id'] = 267,
		['starLevel'] = 6,
		['level'] = 22,
		['needExp'] = 1380,
	};
		['268'] = {
		['id'] = 268,
		['starLevel'] = 6,
		['level'] = 23,
		['needExp'] = 1440,
	};
		['269'] = {
		['id'] = 269,
		['starLevel'] = 6,
		['level'] = 24,
		['needExp'] = 1500,
	};
		['270'] = {
		['id'] = 270,
		['starLevel'] = 6,
		['level'] = 25,
		['needExp'] = 1560,
	};
		['271'] = {
		['id'] = 271,
		['starLevel'] = 6,
		['level'] = 26,
		['needExp'] = 1620,
	};
		['272'] = {
		['id'] = 272,
		['starLevel'] = 6,
		['level'] = 27,
		['needExp'] = 1680,
	};
		['273'] = {
		['id'] = 273,
		['starLevel'] = 6,
		['level'] = 28,
		['needExp'] = 1740,
	};
		['274'] = {
		['id'] = 274,
		['starLevel'] = 6,
		['level'] = 29,
		['needExp'] = 1800,
	};
		['275'] = {
		['id'] = 275,
		['starLevel'] = 6,
		['level'] = 30,
		['needExp'] = 1860,
	};
		['276'] = {
		['id'] = 276,
		['starLevel'] = 6,
		['level'] = 31,
		['needExp'] = 1920,
	};
		['277'] = {
		['id'] = 277,
		['starLevel'] = 6,
		['level'] = 32,
		['needExp'] = 1980,
	};
		['278'] = {
		['id'] = 278,
		['starLevel'] = 6,
		['level'] = 33,
		['needExp'] = 2040,
	};
		['279'] = {
		['id'] = 279,
		['starLevel'] = 6,
		['level'] = 34,
		['needExp'] = 2100,
	};
		['280'] = {
		['id'] = 280,
		['starLevel'] = 6,
		['level'] = 35,
		['needExp'] = 2160,
	};
		['281'] = {
		['id'] = 281,
		['starLevel'] = 6,
		['level'] = 36,
		['needExp'] = 2220,
	};
		['282'] = {
		['id'] = 282,
		['starLevel'] = 6,
		['level'] = 37,
		['needExp'] = 2280,
	};
		['283'] = {
		['id'] = 283,
		['starLevel'] = 6,
		['level'] = 38,
		['needExp'] = 2340,
	};
		['284'] = {
		['id'] = 284,
		['starLevel'] = 6,
		['level'] = 39,
		['needExp'] = 2400,
	};
		['285'] = {
		['id'] = 285,
		['starLevel'] = 6,
		['level'] = 40,
		['needExp'] = 2460,
	};
		['286'] = {
		['id'] = 286,
		['starLevel'] = 6,
		['level'] = 41,
		['needExp'] = 2520,
	};
		['287'] = {
		['id'] = 287,
		['starLevel'] = 6,
		['level'] = 42,
		['needExp'] = 2580,
	};
		['288'] = {
		['id'] = 288,
		['starLevel'] = 6,
		['level'] = 43,
		['needExp'] = 2640,
	};
		['289'] = {
		['id'] = 289,
		['starLevel'] = 6,
		['level'] = 44,
		['needExp'] = 2700,
	};
		['290'] = {
		['id'] = 290,
		['starLevel'] = 6,
		['level'] = 45,
		['needExp'] = 2760,
	};
		['291'] = {
		['id'] = 291,
		['starLevel'] = 6,
		['level'] = 46,
		['needExp'] = 2820,
	};
		['292'] = {
		['id'] = 292,
		['starLevel'] = 6,
		['level'] = 47,
		['needExp'] = 2880,
	};
		['293'] = {
		['id'] = 293,
		['starLevel'] = 6,
		['level'] = 48,
		['needExp'] = 2940,
	};
		['294'] = {
		['id'] = 294,
		['starLevel'] = 6,
		['level'] = 49,
		['needExp'] = 3000,
	};
		['295'] = {
		['id'] = 295,
		['starLevel'] = 6,
		['level'] = 50,
		['needExp'] = 3060,
	};
		['296'] = {
		['id'] = 296,
		['starLevel'] = 6,
		['level'] = 51,
		['needExp'] = 3120,
	};
		['297'] = {
		['id'] = 297,
		['starLevel'] = 6,
		['level'] = 52,
		['needExp'] = 3180,
	};
		['298'] = {
		['id'] = 298,
		['starLevel'] = 6,
		['level'] = 53,
		['needExp'] = 3240,
	};
		['299'] = {
		['id'] = 299,
		['starLevel'] = 6,
		['level'] = 54,
		['needExp'] = 3300,
	};
		['300'] = {
		['id'] = 300,
		['starLevel'] = 6,
		['level'] = 55,
		['needExp'] = 3360,
	};
		['301'] = {
		['id'] = 301,
		['starLevel'] = 6,
		['level'] = 56,
		['needExp'] = 3420,
	};
		['302'] = {
		['id'] = 302,
		['starLevel'] = 6,
		['level'] = 57,
		['needExp'] = 3480,
	};
		['303'] = {
		['id'] = 303,
		['starLevel'] = 6,
		['level'] = 58,
		['needExp'] = 3540,
	};
		['304'] = {
		['id'] = 304,
		['starLevel'] = 6,
		['level'] = 59,
		['needExp'] = 3600,
	};
		['305'] = {
		['id'] = 305,
		['starLevel'] = 6,
		['level'] = 60,
		['needExp'] = 0,
	};
		['306'] = {
		['id'] = 306,
		['starLevel'] = 7,
		['level'] = 0,
		['needExp'] = 70,
	};
		['307'] = {
		['id'] = 307,
		['starLevel'] = 7,
		['level'] = 1,
		['needExp'] = 140,
	};
		['308'] = {
		['id'] = 308,
		['starLevel'] = 7,
		['level'] = 2,
		['needExp'] = 210,
	};
		['309'] = {
		['id'] = 309,
		['starLevel'] = 7,
		['level'] = 3,
		['needExp'] = 280,
	};
		['310'] = {
		['id'] = 310,
		['starLevel'] = 7,
		['level'] = 4,
		['needExp'] = 350,
	};
		['311'] = {
		['id'] = 311,
		['starLevel'] = 7,
		['level'] = 5,
		['needExp'] = 420,
	};
		['312'] = {
		['id'] = 312,
		['starLevel'] = 7,
		['level'] = 6,
		['needExp'] = 490,
	};
		['313'] = {
		['id'] = 313,
		['starLevel'] = 7,
		['level'] = 7,
		['needExp'] = 560,
	};
		['314'] = {
		['id'] = 314,
		['starLevel'] = 7,
		['level'] = 8,
		['needExp'] = 630,
	};
		['315'] = {
		['id'] = 315,
		['starLevel'] = 7,
		['level'] = 9,
		['needExp'] = 700,
	};
		['316'] = {
		['id'] = 316,
		['starLevel'] = 7,
		['level'] = 10,
		['needExp'] = 770,
	};
		['317'] = {
		['id'] = 317,
		['starLevel'] = 7,
		['level'] = 11,
		['needExp'] = 840,
	};
		['318'] = {
		['id'] = 318,
		['starLevel'] = 7,
		['level'] = 12,
		['needExp'] = 910,
	};
		['319'] = {
		['id'] = 319,
		['starLevel'] = 7,
		['level'] = 13,
		['needExp'] = 980,
	};
		['320'] = {
		['id'] = 320,
		['starLevel'] = 7,
		['level'] = 14,
		['needExp'] = 1050,
	};
		['321'] = {
		['id'] = 321,
		['starLevel'] = 7,
		['level'] = 15,
		['needExp'] = 1120,
	};
		['322'] = {
		['id'] = 322,
		['starLevel'] = 7,
		['level'] = 16,
		['needExp'] = 1190,
	};
		['323'] = {
		['id'] = 323,
		['starLevel'] = 7,
		['level'] = 17,
		['needExp'] = 1260,
	};
		['324'] = {
		['id'] = 324,
		['starLevel'] = 7,
		['level'] = 18,
		['needExp'] = 1330,
	};
		['325'] = {
		['id'] = 325,
		['starLevel'] = 7,
		['level'] = 19,
		['needExp'] = 1400,
	};
		['326'] = {
		['id'] = 326,
		['starLevel'] = 7,
		['level'] = 20,
		['needExp'] = 1470,
	};
		['327'] = {
		['id'] = 327,
		['starLevel'] = 7,
		['level'] = 21,
		['needExp'] = 1540,
	};
		['328'] = {
		['id'] = 328,
		['starLevel'] = 7,
		['level'] = 22,
		['needExp'] = 1610,
	};
		['329'] = {
		['id'] = 329,
		['starLevel'] = 7,
		['level'] = 23,
		['needExp'] = 1680,
	};
		['330'] = {
		['id'] = 330,
		['starLevel'] = 7,
		['level'] = 24,
		['needExp'] = 1750,
	};
		['331'] = {
		['id'] = 331,
		['starLevel'] = 7,
		['level'] = 25,
		['needExp'] = 1820,
	};
		['332'] = {
		['id'] = 332,
		['starLevel'] = 7,
		['level'] = 26,
		['needExp'] = 1890,
	};
		['333'] = {
		['id'] = 333,
		['starLevel'] = 7,
		['level'] = 27,
		['needExp'] = 1960,
	};
		['334'] = {
		['id'] = 334,
		['starLevel'] = 7,
		['level'] = 28,
		['needExp'] = 2030,
	};
		['335'] = {
		['id'] = 335,
		['starLevel'] = 7,
		['level'] = 29,
		['needExp'] = 2100,
	};
		['336'] = {
		['id'] = 336,
		['starLevel'] = 7,
		['level'] = 30,
		['needExp'] = 2170,
	};
		['337'] = {
		['id'] = 337,
		['starLevel'] = 7,
		['level'] = 31,
		['needExp'] = 2240,
	};
		['338'] = {
		['id'] = 338,
		['starLevel'] = 7,
		['level'] = 32,
		['needExp'] = 2310,
	};
		['339'] = {
		['id'] = 339,
		['starLevel'] = 7,
		['level'] = 33,
		['needExp'] = 2380,
	};
		['340'] = {
		['id'] = 340,
		['starLevel'] = 7,
		['level'] = 34,
		['needExp'] = 2450,
	};
		['341'] = {
		['id'] = 341,
		['starLevel'] = 7,
		['level'] = 35,
		['needExp'] = 2520,
	};
		['342'] = {
		['id'] = 342,
		['starLevel'] = 7,
		['level'] = 36,
		['needExp'] = 2590,
	};
		['343'] = {
		['id'] = 343,
		['starLevel'] = 7,
		['level'] = 37,
		['needExp'] = 2660,
	};
		['344'] = {
		['id'] = 344,
		['starLevel'] = 7,
		['level'] = 38,
		['needExp'] = 2730,
	};
		['345'] = {
		['id'] = 345,
		['starLevel'] = 7,
		['level'] = 39,
		['needExp'] = 2800,
	};
		['346'] = {
		['id'] = 346,
		['starLevel'] = 7,
		['level'] = 40,
		['needExp'] = 2870,
	};
		['347'] = {
		['id'] = 347,
		['starLevel'] = 7,
		['level'] = 41,
		['needExp'] = 2940,
	};
		['348'] = {
		['id'] = 348,
		['starLevel'] = 7,
		['level'] = 42,
		['needExp'] = 3010,
	};
		['349'] = {
		['id'] = 349,
		['starLevel'] = 7,
		['level'] = 43,
		['needExp'] = 3080,
	};
		['350'] = {
		['id'] = 350,
		['starLevel'] = 7,
		['level'] = 44,
		['needExp'] = 3150,
	};
		['351'] = {
		['id'] = 351,
		['starLevel'] = 7,
		['level'] = 45,
		['needExp'] = 3220,
	};
		['352'] = {
		['id'] = 352,
		['starLevel'] = 7,
		['level'] = 46,
		['needExp'] = 3290,
	};
		['353'] = {
		['id'] = 353,
		['starLevel'] = 7,
		['level'] = 47,
		['needExp'] = 3360,
	};
		['354'] = {
		['id'] = 354,
		['starLevel'] = 7,
		['level'] = 48,
		['needExp'] = 3430,
	};
		['355'] = {
		['id'] = 355,
		['starLevel'] = 7,
		['level'] = 49,
		['needExp'] = 3500,
	};
		['356'] = {
		['id'] = 356,
		['starLevel'] = 7,
		['level'] = 50,
		['needExp'] = 3570,
	};
		['357'] = {
		['id'] = 357,
		['starLevel'] = 7,
		['level'] = 51,
		['needExp'] = 3640,
	};
		['358'] = {
		['id'] = 358,
		['starLevel'] = 7,
		['level'] = 52,
		['needExp'] = 3710,
	};
		['359'] = {
		['id'] = 359,
		['starLevel'] = 7,
		['level'] = 53,
		['needExp'] = 3780,
	};
		['360'] = {
		['id'] = 360,
		['starLevel'] = 7,
		['level'] = 54,
		['needExp'] = 3850,
	};
		['361'] = {
		['id'] = 361,
		['starLevel'] = 7,
		['level'] = 55,
		['needExp'] = 3920,
	};
		['362'] = {
		['id'] = 362,
		['starLevel'] = 7,
		['level'] = 56,
		['needExp'] = 3990,
	};
		['363'] = {
		['id'] = 363,
		['starLevel'] = 7,
		['level'] = 57,
		['needExp'] = 4060,
	};
		['364'] = {
		['id'] = 364,
		['starLevel'] = 7,
		['level'] = 58,
		['needExp'] = 4130,
	};
		['365'] = {
		['id'] = 365,
		['starLevel'] = 7,
		['level'] = 59,
		['needExp'] = 4200,
	};
		['366'] = {
		['id'] = 366,
		['starLevel'] = 7,
		['level'] = 60,
		['needExp'] = 0,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "ChipIntensifyConfig") .. tostring(key)) end})
return t