local t={
		['1'] = {
		['id'] = 1,
		['attributeType'] = 104,
		['level'] = 0,
		['value'] = 0,
		['badge'] = 10,
	};
		['2'] = {
		['id'] = 2,
		['attributeType'] = 104,
		['level'] = 1,
		['value'] = 20,
		['badge'] = 15,
	};
		['3'] = {
		['id'] = 3,
		['attributeType'] = 104,
		['level'] = 2,
		['value'] = 40,
		['badge'] = 20,
	};
		['4'] = {
		['id'] = 4,
		['attributeType'] = 104,
		['level'] = 3,
		['value'] = 60,
		['badge'] = 25,
	};
		['5'] = {
		['id'] = 5,
		['attributeType'] = 104,
		['level'] = 4,
		['value'] = 80,
		['badge'] = 30,
	};
		['6'] = {
		['id'] = 6,
		['attributeType'] = 104,
		['level'] = 5,
		['value'] = 100,
		['badge'] = 35,
	};
		['7'] = {
		['id'] = 7,
		['attributeType'] = 104,
		['level'] = 6,
		['value'] = 120,
		['badge'] = 40,
	};
		['8'] = {
		['id'] = 8,
		['attributeType'] = 104,
		['level'] = 7,
		['value'] = 140,
		['badge'] = 45,
	};
		['9'] = {
		['id'] = 9,
		['attributeType'] = 104,
		['level'] = 8,
		['value'] = 160,
		['badge'] = 50,
	};
		['10'] = {
		['id'] = 10,
		['attributeType'] = 104,
		['level'] = 9,
		['value'] = 180,
		['badge'] = 55,
	};
		['11'] = {
		['id'] = 11,
		['attributeType'] = 104,
		['level'] = 10,
		['value'] = 200,
		['badge'] = 60,
	};
		['12'] = {
		['id'] = 12,
		['attributeType'] = 104,
		['level'] = 11,
		['value'] = 220,
		['badge'] = 65,
	};
		['13'] = {
		['id'] = 13,
		['attributeType'] = 104,
		['level'] = 12,
		['value'] = 240,
		['badge'] = 70,
	};
		['14'] = {
		['id'] = 14,
		['attributeType'] = 104,
		['level'] = 13,
		['value'] = 260,
		['badge'] = 75,
	};
		['15'] = {
		['id'] = 15,
		['attributeType'] = 104,
		['level'] = 14,
		['value'] = 280,
		['badge'] = 80,
	};
		['16'] = {
		['id'] = 16,
		['attributeType'] = 104,
		['level'] = 15,
		['value'] = 300,
		['badge'] = 85,
	};
		['17'] = {
		['id'] = 17,
		['attributeType'] = 104,
		['level'] = 16,
		['value'] = 320,
		['badge'] = 90,
	};
		['18'] = {
		['id'] = 18,
		['attributeType'] = 104,
		['level'] = 17,
		['value'] = 340,
		['badge'] = 95,
	};
		['19'] = {
		['id'] = 19,
		['attributeType'] = 104,
		['level'] = 18,
		['value'] = 360,
		['badge'] = 100,
	};
		['20'] = {
		['id'] = 20,
		['attributeType'] = 104,
		['level'] = 19,
		['value'] = 380,
		['badge'] = 105,
	};
		['21'] = {
		['id'] = 21,
		['attributeType'] = 104,
		['level'] = 20,
		['value'] = 400,
		['badge'] = 110,
	};
		['22'] = {
		['id'] = 22,
		['attributeType'] = 104,
		['level'] = 21,
		['value'] = 420,
		['badge'] = 115,
	};
		['23'] = {
		['id'] = 23,
		['attributeType'] = 104,
		['level'] = 22,
		['value'] = 440,
		['badge'] = 120,
	};
		['24'] = {
		['id'] = 24,
		['attributeType'] = 104,
		['level'] = 23,
		['value'] = 460,
		['badge'] = 125,
	};
		['25'] = {
		['id'] = 25,
		['attributeType'] = 104,
		['level'] = 24,
		['value'] = 480,
		['badge'] = 130,
	};
		['26'] = {
		['id'] = 26,
		['attributeType'] = 104,
		['level'] = 25,
		['value'] = 500,
		['badge'] = 135,
	};
		['27'] = {
		['id'] = 27,
		['attributeType'] = 104,
		['level'] = 26,
		['value'] = 520,
		['badge'] = 140,
	};
		['28'] = {
		['id'] = 28,
		['attributeType'] = 104,
		['level'] = 27,
		['value'] = 540,
		['badge'] = 145,
	};
		['29'] = {
		['id'] = 29,
		['attributeType'] = 104,
		['level'] = 28,
		['value'] = 560,
		['badge'] = 150,
	};
		['30'] = {
		['id'] = 30,
		['attributeType'] = 104,
		['level'] = 29,
		['value'] = 580,
		['badge'] = 155,
	};
		['31'] = {
		['id'] = 31,
		['attributeType'] = 104,
		['level'] = 30,
		['value'] = 600,
		['badge'] = 160,
	};
		['32'] = {
		['id'] = 32,
		['attributeType'] = 104,
		['level'] = 31,
		['value'] = 620,
		['badge'] = 165,
	};
		['33'] = {
		['id'] = 33,
		['attributeType'] = 104,
		['level'] = 32,
		['value'] = 640,
		['badge'] = 170,
	};
		['34'] = {
		['id'] = 34,
		['attributeType'] = 104,
		['level'] = 33,
		['value'] = 660,
		['badge'] = 175,
	};
		['35'] = {
		['id'] = 35,
		['attributeType'] = 104,
		['level'] = 34,
		['value'] = 680,
		['badge'] = 180,
	};
		['36'] = {
		['id'] = 36,
		['attributeType'] = 104,
		['level'] = 35,
		['value'] = 700,
		['badge'] = 185,
	};
		['37'] = {
		['id'] = 37,
		['attributeType'] = 104,
		['level'] = 36,
		['value'] = 720,
		['badge'] = 190,
	};
		['38'] = {
		['id'] = 38,
		['attributeType'] = 104,
		['level'] = 37,
		['value'] = 740,
		['badge'] = 195,
	};
		['39'] = {
		['id'] = 39,
		['attributeType'] = 104,
		['level'] = 38,
		['value'] = 760,
		['badge'] = 200,
	};
		['40'] = {
		['id'] = 40,
		['attributeType'] = 104,
		['level'] = 39,
		['value'] = 780,
		['badge'] = 205,
	};
		['41'] = {
		['id'] = 41,
		['attributeType'] = 104,
		['level'] = 40,
		['value'] = 800,
		['badge'] = 210,
	};
		['42'] = {
		['id'] = 42,
		['attributeType'] = 104,
		['level'] = 41,
		['value'] = 820,
		['badge'] = 215,
	};
		['43'] = {
		['id'] = 43,
		['attributeType'] = 104,
		['level'] = 42,
		['value'] = 840,
		['badge'] = 220,
	};
		['44'] = {
		['id'] = 44,
		['attributeType'] = 104,
		['level'] = 43,
		['value'] = 860,
		['badge'] = 225,
	};
		['45'] = {
		['id'] = 45,
		['attributeType'] = 104,
		['level'] = 44,
		['value'] = 880,
		['badge'] = 230,
	};
		['46'] = {
		['id'] = 46,
		['attributeType'] = 104,
		['level'] = 45,
		['value'] = 900,
		['badge'] = 235,
	};
		['47'] = {
		['id'] = 47,
		['attributeType'] = 104,
		['level'] = 46,
		['value'] = 920,
		['badge'] = 240,
	};
		['48'] = {
		['id'] = 48,
		['attributeType'] = 104,
		['level'] = 47,
		['value'] = 940,
		['badge'] = 245,
	};
		['49'] = {
		['id'] = 49,
		['attributeType'] = 104,
		['level'] = 48,
		['value'] = 960,
		['badge'] = 250,
	};
		['50'] = {
		['id'] = 50,
		['attributeType'] = 104,
		['level'] = 49,
		['value'] = 980,
		['badge'] = 255,
	};
		['51'] = {
		['id'] = 51,
		['attributeType'] = 104,
		['level'] = 50,
		['value'] = 1000,
		['badge'] = 260,
	};
		['52'] = {
		['id'] = 52,
		['attributeType'] = 104,
		['level'] = 51,
		['value'] = 1020,
		['badge'] = 265,
	};
		['53'] = {
		['id'] = 53,
		['attributeType'] = 104,
		['level'] = 52,
		['value'] = 1040,
		['badge'] = 270,
	};
		['54'] = {
		['id'] = 54,
		['attributeType'] = 104,
		['level'] = 53,
		['value'] = 1060,
		['badge'] = 275,
	};
		['55'] = {
		['id'] = 55,
		['attributeType'] = 104,
		['level'] = 54,
		['value'] = 1080,
		['badge'] = 280,
	};
		['56'] = {
		['id'] = 56,
		['attributeType'] = 104,
		['level'] = 55,
		['value'] = 1100,
		['badge'] = 285,
	};
		['57'] = {
		['id'] = 57,
		['attributeType'] = 104,
		['level'] = 56,
		['value'] = 1120,
		['badge'] = 290,
	};
		['58'] = {
		['id'] = 58,
		['attributeType'] = 104,
		['level'] = 57,
		['value'] = 1140,
		['badge'] = 295,
	};
		['59'] = {
		['id'] = 59,
		['attributeType'] = 104,
		['level'] = 58,
		['value'] = 1160,
		['badge'] = 300,
	};
		['60'] = {
		['id'] = 60,
		['attributeType'] = 104,
		['level'] = 59,
		['value'] = 1180,
		['badge'] = 305,
	};
		['61'] = {
		['id'] = 61,
		['attributeType'] = 104,
		['level'] = 60,
		['value'] = 1200,
		['badge'] = 310,
	};
		['62'] = {
		['id'] = 62,
		['attributeType'] = 104,
		['level'] = 61,
		['value'] = 1220,
		['badge'] = 315,
	};
		['63'] = {
		['id'] = 63,
		['attributeType'] = 104,
		['level'] = 62,
		['value'] = 1240,
		['badge'] = 320,
	};
		['64'] = {
		['id'] = 64,
		['attributeType'] = 104,
		['level'] = 63,
		['value'] = 1260,
		['badge'] = 325,
	};
		['65'] = {
		['id'] = 65,
		['attributeType'] = 104,
		['level'] = 64,
		['value'] = 1280,
		['badge'] = 330,
	};
		['66'] = {
		['id'] = 66,
		['attributeType'] = 104,
		['level'] = 65,
		['value'] = 1300,
		['badge'] = 335,
	};
		['67'] = {
		['id'] = 67,
		['attributeType'] = 104,
		['level'] = 66,
		['value'] = 1320,
		['badge'] = 340,
	};
		['68'] = {
		['id'] = 68,
		['attributeType'] = 104,
		['level'] = 67,
		['value'] = 1340,
		['badge'] = 345,
	};
		['69'] = {
		['id'] = 69,
		['attributeType'] = 104,
		['level'] = 68,
		['value'] = 1360,
		['badge'] = 350,
	};
		['70'] = {
		['id'] = 70,
		['attributeType'] = 104,
		['level'] = 69,
		['value'] = 1380,
		['badge'] = 355,
	};
		['71'] = {
		['id'] = 71,
		['attributeType'] = 104,
		['level'] = 70,
		['value'] = 1400,
		['badge'] = 360,
	};
		['72'] = {
		['id'] = 72,
		['attributeType'] = 104,
		['level'] = 71,
		['value'] = 1420,
		['badge'] = 365,
	};
		['73'] = {
		['id'] = 73,
		['attributeType'] = 104,
		['level'] = 72,
		['value'] = 1440,
		['badge'] = 370,
	};
		['74'] = {
		['id'] = 74,
		['attributeType'] = 104,
		['level'] = 73,
		['value'] = 1460,
		['badge'] = 375,
	};
		['75'] = {
		['id'] = 75,
		['attributeType'] = 104,
		['level'] = 74,
		['value'] = 1480,
		['badge'] = 380,
	};
		['76'] = {
		['id'] = 76,
		['attributeType'] = 104,
		['level'] = 75,
		['value'] = 1500,
		['badge'] = 385,
	};
		['77'] = {
		['id'] = 77,
		['attributeType'] = 104,
		['level'] = 76,
		['value'] = 1520,
		['badge'] = 390,
	};
		['78'] = {
		['id'] = 78,
		['attributeType'] = 104,
		['level'] = 77,
		['value'] = 1540,
		['badge'] = 395,
	};
		['79'] = {
		['id'] = 79,
		['attributeType'] = 104,
		['level'] = 78,
		['value'] = 1560,
		['badge'] = 400,
	};
		['80'] = {
		['id'] = 80,
		['attributeType'] = 104,
		['level'] = 79,
		['value'] = 1580,
		['badge'] = 405,
	};
		['81'] = {
		['id'] = 81,
		['attributeType'] = 104,
		['level'] = 80,
		['value'] = 1600,
		['badge'] = 410,
	};
		['82'] = {
		['id'] = 82,
		['attributeType'] = 104,
		['level'] = 81,
		['value'] = 1620,
		['badge'] = 415,
	};
		['83'] = {
		['id'] = 83,
		['attributeType'] = 104,
		['level'] = 82,
		['value'] = 1640,
		['badge'] = 420,
	};
		['84'] = {
		['id'] = 84,
		['attributeType'] = 104,
		['level'] = 83,
		['value'] = 1660,
		['badge'] = 425,
	};
		['85'] = {
		['id'] = 85,
		['attributeType'] = 104,
		['level'] = 84,
		['value'] = 1680,
		['badge'] = 430,
	};
		['86'] = {
		['id'] = 86,
		['attributeType'] = 104,
		['level'] = 85,
		['value'] = 1700,
		['badge'] = 435,
	};
		['87'] = {
		['id'] = 87,
		['attributeType'] = 104,
		['level'] = 86,
		['value'] = 1720,
		['badge'] = 440,
	};
		['88'] = {
		['id'] = 88,
		['attributeType'] = 104,
		['level'] = 87,
		['value'] = 1740,
		['badge'] = 445,
	};
		['89'] = {
		['id'] = 89,
		['attributeType'] = 104,
		['level'] = 88,
		['value'] = 1760,
		['badge'] = 450,
	};
		['90'] = {
		['id'] = 90,
		['attributeType'] = 104,
		['level'] = 89,
		['value'] = 1780,
		['badge'] = 455,
	};
		['91'] = {
		['id'] = 91,
		['attributeType'] = 104,
		['level'] = 90,
		['value'] = 1800,
		['badge'] = 460,
	};
		['92'] = {
		['id'] = 92,
		['attributeType'] = 104,
		['level'] = 91,
		['value'] = 1820,
		['badge'] = 465,
	};
		['93'] = {
		['id'] = 93,
		['attributeType'] = 104,
		['level'] = 92,
		['value'] = 1840,
		['badge'] = 470,
	};
		['94'] = {
		['id'] = 94,
		['attributeType'] = 104,
		['level'] = 93,
		['value'] = 1860,
		['badge'] = 475,
	};
		['95'] = {
		['id'] = 95,
		['attributeType'] = 104,
		['level'] = 94,
		['value'] = 1880,
		['badge'] = 480,
	};
		['96'] = {
		['id'] = 96,
		['attributeType'] = 104,
		['level'] = 95,
		['value'] = 1900,
		['badge'] = 485,
	};
		['97'] = {
		['id'] = 97,
		['attributeType'] = 104,
		['level'] = 96,
		['value'] = 1920,
		['badge'] = 490,
	};
		['98'] = {
		['id'] = 98,
		['attributeType'] = 104,
		['level'] = 97,
		['value'] = 1940,
		['badge'] = 495,
	};
		['99'] = {
		['id'] = 99,
		['attributeType'] = 104,
		['level'] = 98,
		['value'] = 1960,
		['badge'] = 500,
	};
		['100'] = {
		['id'] = 100,
		['attributeType'] = 104,
		['level'] = 99,
		['value'] = 1980,
		['badge'] = 505,
	};
		['101'] = {
		['id'] = 101,
		['attributeType'] = 104,
		['level'] = 100,
		['value'] = 2000,
		['badge'] = 510,
	};
		['102'] = {
		['id'] = 102,
		['attributeType'] = 104,
		['level'] = 101,
		['value'] = 2020,
		['badge'] = 515,
	};
		['103'] = {
		['id'] = 103,
		['attributeType'] = 104,
		['level'] = 102,
		['value'] = 2040,
		['badge'] = 520,
	};
		['104'] = {
		['id'] = 104,
		['attributeType'] = 104,
		['level'] = 103,
		['value'] = 2060,
		['badge'] = 525,
	};
		['105'] = {
		['id'] = 105,
		['attributeType'] = 104,
		['level'] = 104,
		['value'] = 2080,
		['badge'] = 530,
	};
		['106'] = {
		['id'] = 106,
		['attributeType'] = 104,
		['level'] = 105,
		['value'] = 2100,
		['badge'] = 535,
	};
		['107'] = {
		['id'] = 107,
		['attributeType'] = 104,
		['level'] = 106,
		['value'] = 2120,
		['badge'] = 540,
	};
		['108'] = {
		['id'] = 108,
		['attributeType'] = 104,
		['level'] = 107,
		['value'] = 2140,
		['badge'] = 545,
	};
		['109'] = {
		['id'] = 109,
		['attributeType'] = 104,
		['level'] = 108,
		['value'] = 2160,
		['badge'] = 550,
	};
		['110'] = {
		['id'] = 110,
		['attributeType'] = 104,
		['level'] = 109,
		['value'] = 2180,
		['badge'] = 555,
	};
		['111'] = {
		['id'] = 111,
		['attributeType'] = 104,
		['level'] = 110,
		['value'] = 2200,
		['badge'] = 560,
	};
		['112'] = {
		['id'] = 112,
		['attributeType'] = 104,
		['level'] = 111,
		['value'] = 2220,
		['badge'] = 565,
	};
		['113'] = {
		['id'] = 113,
		['attributeType'] = 104,
		['level'] = 112,
		['value'] = 2240,
		['badge'] = 570,
	};
		['114'] = {
		['id'] = 114,
		['attributeType'] = 104,
		['level'] = 113,
		['value'] = 2260,
		['badge'] = 575,
	};
		['115'] = {
		['id'] = 115,
		['attributeType'] = 104,
		['level'] = 114,
		['value'] = 2280,
		['badge'] = 580,
	};
		['116'] = {
		['id'] = 116,
		['attributeType'] = 104,
		['level'] = 115,
		['value'] = 2300,
		['badge'] = 585,
	};
		['117'] = {
		['id'] = 117,
		['attributeType'] = 104,
		['level'] = 116,
		['value'] = 2320,
		['badge'] = 590,
	};
		['118'] = {
		['id'] = 118,
		['attributeType'] = 104,
		['level'] = 117,
		['value'] = 2340,
		['badge'] = 595,
	};
		['119'] = {
		['id'] = 119,
		['attributeType'] = 104,
		['level'] = 118,
		['value'] = 2360,
		['badge'] = 600,
	};
		['120'] = {
		['id'] = 120,
		['attributeType'] = 104,
		['level'] = 119,
		['value'] = 2380,
		['badge'] = 605,
	};
		['121'] = {
		['id'] = 121,
		['attributeType'] = 104,
		['level'] = 120,
		['value'] = 2400,
		['badge'] = 610,
	};
		['122'] = {
		['id'] = 122,
		['attributeType'] = 104,
		['level'] = 121,
		['value'] = 2420,
		['badge'] = 615,
	};
		['123'] = {
		['id'] = 123,
		['attributeType'] = 104,
		['level'] = 122,
		['value'] = 2440,
		['badge'] = 620,
	};
		['124'] = {
		['id'] = 124,
		['attributeType'] = 104,
		['level'] = 123,
		['value'] = 2460,
		['badge'] = 625,
	};
		['125'] = {
		['id'] = 125,
		['attributeType'] = 104,
		['level'] = 124,
		['value'] = 2480,
		['badge'] = 630,
	};
		['126'] = {
		['id'] = 126,
		['attributeType'] = 104,
		['level'] = 125,
		['value'] = 2500,
		['badge'] = 635,
	};
		['127'] = {
		['id'] = 127,
		['attributeType'] = 104,
		['level'] = 126,
		['value'] = 2520,
		['badge'] = 640,
	};
		['128'] = {
		['id'] = 128,
		['attributeType'] = 104,
		['level'] = 127,
		['value'] = 2540,
		['badge'] = 645,
	};
		['129'] = {
		['id'] = 129,
		['attributeType'] = 104,
		['level'] = 128,
		['value'] = 2560,
		['badge'] = 650,
	};
		['130'] = {
		['id'] = 130,
		['attributeType'] = 104,
		['level'] = 129,
		['value'] = 2580,
		['badge'] = 655,
	};
		['131'] = {
		['id'] = 131,
		['attributeType'] = 104,
		['level'] = 130,
		['value'] = 2600,
		['badge'] = 660,
	};
		['132'] = {
		['id'] = 132,
		['attributeType'] = 104,
		['level'] = 131,
		['value'] = 2620,
		['badge'] = 665,
	};
		['133'] = {
		['id'] = 133,
		['attributeType'] = 104,
		['level'] = 132,
		['value'] = 2640,
		['badge'] = 670,
	};
		['134'] = {
		['id'] = 134,
		['attributeType'] = 104,
		['level'] = 133,
		['value'] = 2660,
		['badge'] = 675,
	};
		['135'] = {
		['id'] = 135,
		['attributeType'] = 104,
		['level'] = 134,
		['value'] = 2680,
		['badge'] = 680,
	};
		['136'] = {
		['id'] = 136,
		['attributeType'] = 104,
		['level'] = 135,
		['value'] = 2700,
		['badge'] = 685,
	};
		['137'] = {
		['id'] = 137,
		['attributeType'] = 104,
		['level'] = 136,
		['value'] = 2720,
		['badge'] = 690,
	};
		['138'] = {
		['id'] = 138,
		['attributeType'] = 104,
		['level'] = 137,
		['value'] = 2740,
		['badge'] = 695,
	};
		['139'] = {
		['id'] = 139,
		['attributeType'] = 104,
		['level'] = 138,
		['value'] = 2760,
		['badge'] = 700,
	};
		['140'] = {
		['id'] = 140,
		['attributeType'] = 104,
		['level'] = 139,
		['value'] = 2780,
		['badge'] = 705,
	};
		['141'] = {
		['id'] = 141,
		['attributeType'] = 104,
		['level'] = 140,
		['value'] = 2800,
		['badge'] = 710,
	};
		['142'] = {
		['id'] = 142,
		['attributeType'] = 104,
		['level'] = 141,
		['value'] = 2820,
		['badge'] = 715,
	};
		['143'] = {
		['id'] = 143,
		['attributeType'] = 104,
		['level'] = 142,
		['value'] = 2840,
		['badge'] = 720,
	};
		['144'] = {
		['id'] = 144,
		['attributeType'] = 104,
		['level'] = 143,
		['value'] = 2860,
		['badge'] = 725,
	};
		['145'] = {
		['id'] = 145,
		['attributeType'] = 104,
		['level'] = 144,
		['value'] = 2880,
		['badge'] = 730,
	};
		['146'] = {
		['id'] = 146,
		['attributeType'] = 104,
		['level'] = 145,
		['value'] = 2900,
		['badge'] = 735,
	};
		['147'] = {
		['id'] = 147,
		['attributeType'] = 104,
		['level'] = 146,
		['value'] = 2920,
		['badge'] = 740,
	};
		['148'] = {
		['id'] = 148,
		['attributeType'] = 104,
		['level'] = 147,
		['value'] = 2940,
		['badge'] = 745,
	};
		['149'] = {
		['id'] = 149,
		['attributeType'] = 104,
		['level'] = 148,
		['value'] = 2960,
		['badge'] = 750,
	};
		['150'] = {
		['id'] = 150,
		['attributeType'] = 104,
		['level'] = 149,
		['value'] = 2980,
		['badge'] = 755,
	};
		['151'] = {
		['id'] = 151,
		['attributeType'] = 104,
		['level'] = 150,
		['value'] = 3000,
		['badge'] = 760,
	};
		['152'] = {
		['id'] = 152,
		['attributeType'] = 104,
		['level'] = 151,
		['value'] = 3020,
		['badge'] = 765,
	};
		['153'] = {
		['id'] = 153,
		['attributeType'] = 104,
		['level'] = 152,
		['value'] = 3040,
		['badge'] = 770,
	};
		['154'] = {
		['id'] = 154,
		['attributeType'] = 104,
		['level'] = 153,
		['value'] = 3060,
		['badge'] = 775,
	};
		['155'] = {
		['id'] = 155,
		['attributeType'] = 104,
		['level'] = 154,
		['value'] = 3080,
		['badge'] = 780,
	};
		['156'] = {
		['id'] = 156,
		['attributeType'] = 104,
		['level'] = 155,
		['value'] = 3100,
		['badge'] = 785,
	};
		['157'] = {
		['id'] = 157,
		['attributeType'] = 104,
		['level'] = 156,
		['value'] = 3120,
		['badge'] = 790,
	};
		['158'] = {
		['id'] = 158,
		['attributeType'] = 104,
		['level'] = 157,
		['value'] = 3140,
		['badge'] = 795,
	};
		['159'] = {
		['id'] = 159,
		['attributeType'] = 104,
		['level'] = 158,
		['value'] = 3160,
		['badge'] = 800,
	};
		['160'] = {
		['id'] = 160,
		['attributeType'] = 104,
		['level'] = 159,
		['value'] = 3180,
		['badge'] = 805,
	};
		['161'] = {
		['id'] = 161,
		['attributeType'] = 104,
		['level'] = 160,
		['value'] = 3200,
		['badge'] = 810,
	};
		['162'] = {
		['id'] = 162,
		['attributeType'] = 104,
		['level'] = 161,
		['value'] = 3220,
		['badge'] = 815,
	};
		['163'] = {
		['id'] = 163,
		['attributeType'] = 104,
		['level'] = 162,
		['value'] = 3240,
		['badge'] = 820,
	};
		['164'] = {
		['id'] = 164,
		['attributeType'] = 104,
		['level'] = 163,
		['value'] = 3260,
		['badge'] = 825,
	};
		['165'] = {
		['id'] = 165,
		['attributeType'] = 104,
		['level'] = 164,
		['value'] = 3280,
		['badge'] = 830,
	};
		['166'] = {
		['id'] = 166,
		['attributeType'] = 104,
		['level'] = 165,
		['value'] = 3300,
		['badge'] = 835,
	};
		['167'] = {
		['id'] = 167,
		['attributeType'] = 104,
		['level'] = 166,
		['value'] = 3320,
		['badge'] = 840,
	};
		['168'] = {
		['id'] = 168,
		['attributeType'] = 104,
		['level'] = 167,
		['value'] = 3340,
		['badge'] = 845,
	};
		['169'] = {
		['id'] = 169,
		['attributeType'] = 104,
		['level'] = 168,
		['value'] = 3360,
		['badge'] = 850,
	};
		['170'] = {
		['id'] = 170,
		['attributeType'] = 104,
		['level'] = 169,
		['value'] = 3380,
		['badge'] = 855,
	};
		['171'] = {
		['id'] = 171,
		['attributeType'] = 104,
		['level'] = 170,
		['value'] = 3400,
		['badge'] = 860,
	};
		['172'] = {
		['id'] = 172,
		['attributeType'] = 104,
		['level'] = 171,
		['value'] = 3420,
		['badge'] = 865,
	};
		['173'] = {
		['id'] = 173,
		['attributeType'] = 104,
		['level'] = 172,
		['value'] = 3440,
		['badge'] = 870,
	};
		['174'] = {
		['id'] = 174,
		['attributeType'] = 104,
		['level'] = 173,
		['value'] = 3460,
		['badge'] = 875,
	};
		['175'] = {
		['id'] = 175,
		['attributeType'] = 104,
		['level'] = 174,
		['value'] = 3480,
		['badge'] = 880,
	};
		['176'] = {
		['id'] = 176,
		['attributeType'] = 104,
		['level'] = 175,
		['value'] = 3500,
		['badge'] = 885,
	};
		['177'] = {
		['id'] = 177,
		['attributeType'] = 104,
		['level'] = 176,
		['value'] = 3520,
		['badge'] = 890,
	};
		['178'] = {
		['id'] = 178,
		['attributeType'] = 104,
		['level'] = 177,
		['value'] = 3540,
		['badge'] = 895,
	};
		['179'] = {
		['id'] = 179,
		['attributeType'] = 104,
		['level'] = 178,
		['value'] = 3560,
		['badge'] = 900,
	};
		['180'] = {
		['id'] = 180,
		['attributeType'] = 104,
		['level'] = 179,
		['value'] = 3580,
		['badge'] = 905,
	};
		['181'] = {
		['id'] = 181,
		['attributeType'] = 104,
		['level'] = 180,
		['value'] = 3600,
		['badge'] = 910,
	};
		['182'] = {
		['id'] = 182,
		['attributeType'] = 104,
		['level'] = 181,
		['value'] = 3620,
		['badge'] = 915,
	};
		['183'] = {
		['id'] = 183,
		['attributeType'] = 104,
		['level'] = 182,
		['value'] = 3640,
		['badge'] = 920,
	};
		['184'] = {
		['id'] = 184,
		['attributeType'] = 104,
		['level'] = 183,
		['value'] = 3660,
		['badge'] = 925,
	};
		['185'] = {
		['id'] = 185,
		['attributeType'] = 104,
		['level'] = 184,
		['value'] = 3680,
		['badge'] = 930,
	};
		['186'] = {
		['id'] = 186,
		['attributeType'] = 104,
		['level'] = 185,
		['value'] = 3700,
		['badge'] = 935,
	};
		['187'] = {
		['id'] = 187,
		['attributeType'] = 104,
		['level'] = 186,
		['value'] = 3720,
		['badge'] = 940,
	};
		['188'] = {
		['id'] = 188,
		['attributeType'] = 104,
		['level'] = 187,
		['value'] = 3740,
		['badge'] = 945,
	};
		['189'] = {
		['id'] = 189,
		['attributeType'] = 104,
		['level'] = 188,
		['value'] = 3760,
		['badge'] = 950,
	};
		['190'] = {
		['id'] = 190,
		['attributeType'] = 104,
		['level'] = 189,
		['value'] = 3780,
		['badge'] = 955,
	};
		['191'] = {
		['id'] = 191,
		['attributeType'] = 104,
		['level'] = 190,
		['value'] = 3800,
		['badge'] = 960,
	};
		['192'] = {
		['id'] = 192,
		['attributeType'] = 104,
		['level'] = 191,
		['value'] = 3820,
		['badge'] = 965,
	};
		['193'] = {
		['id'] = 193,
		['attributeType'] = 104,
		['level'] = 192,
		['value'] = 3840,
		['badge'] = 970,
	};
		['194'] = {
		['id'] = 194,
		['attributeType'] = 104,
		['level'] = 193,
		['value'] = 3860,
		['badge'] = 975,
	};
		['195'] = {
		['id'] = 195,
		['attributeType'] = 104,
		['level'] = 194,
		['value'] = 3880,
		['badge'] = 980,
	};
		['196'] = {
		['id'] = 196,
		['attributeType'] = 104,
		['level'] = 195,
		['value'] = 3900,
		['badge'] = 985,
	};
		['197'] = {
		['id'] = 197,
		['attributeType'] = 104,
		['level'] = 196,
		['value'] = 3920,
		['badge'] = 990,
	};
		['198'] = {
		['id'] = 198,
		['attributeType'] = 104,
		['level'] = 197,
		['value'] = 3940,
		['badge'] = 995,
	};
		['199'] = {
		['id'] = 199,
		['attributeType'] = 104,
		['level'] = 198,
		['value'] = 3960,
		['badge'] = 1000,
	};
		['200'] = {
		['id'] = 200,
		['attributeType'] = 104,
		['level'] = 199,
		['value'] = 3980,
		['badge'] = 1005,
	};
		['201'] = {
		['id'] = 201,
		['attributeType'] = 104,
		['level'] = 200,
		['value'] = 4000,
		['badge'] = 1010,
	};
		['202'] = {
		['id'] = 202,
		['attributeType'] = 104,
		['level'] = 201,
		['value'] = 4020,
		['badge'] = 1015,
	};
		['203'] = {
		['id'] = 203,
		['attributeType'] = 104,
		['level'] = 202,
		['value'] = 4040,
		['badge'] = 1020,
	};
		['204'] = {
		['id'] = 204,
		['attributeType'] = 104,
		['level'] = 203,
		['value'] = 4060,
		['badge'] = 1025,
	};
		['205'] = {
		['id'] = 205,
		['attributeType'] = 104,
		['level'] = 204,
		['value'] = 4080,
		['badge'] = 1030,
	};
		['206'] = {
		['id'] = 206,
		['attributeType'] = 104,
		['level'] = 205,
		['value'] = 4100,
		['badge'] = 1035,
	};
		['207'] = {
		['id'] = 207,
		['attributeType'] = 104,
		['level'] = 206,
		['value'] = 4120,
		['badge'] = 1040,
	};
		['208'] = {
		['id'] = 208,
		['attributeType'] = 104,
		['level'] = 207,
		['value'] = 4140,
		['badge'] = 1045,
	};
		['209'] = {
		['id'] = 209,
		['attributeType'] = 104,
		['level'] = 208,
		['value'] = 4160,
		['badge'] = 1050,
	};
		['210'] = {
		['id'] = 210,
		['attributeType'] = 104,
		['level'] = 209,
		['value'] = 4180,
		['badge'] = 1055,
	};
		['211'] = {
		['id'] = 211,
		['attributeType'] = 104,
		['level'] = 210,
		['value'] = 4200,
		['badge'] = 1060,
	};
		['212'] = {
		['id'] = 212,
		['attributeType'] = 104,
		['level'] = 211,
		['value'] = 4220,
		['badge'] = 1065,
	};
		['213'] = {
		['id'] = 213,
		['attributeType'] = 104,
		['level'] = 212,
		['value'] = 4240,
		['badge'] = 1070,
	};
		['214'] = {
		['id'] = 214,
		['attributeType'] = 104,
		['level'] = 213,
		['value'] = 4260,
		['badge'] = 1075,
	};
		['215'] = {
		['id'] = 215,
		['attributeType'] = 104,
		['level'] = 214,
		['value'] = 4280,
		['badge'] = 1080,
	};
		['216'] = {
		['id'] = 216,
		['attributeType'] = 104,
		['level'] = 215,
		['value'] = 4300,
		['badge'] = 1085,
	};
		['217'] = {
		['id'] = 217,
		['attributeType'] = 104,
		['level'] = 216,
		['value'] = 4320,
		['badge'] = 1090,
	};
		['218'] = {
		['id'] = 218,
		['attributeType'] = 104,
		['level'] = 217,
		['value'] = 4340,
		['badge'] = 1095,
	};
		['219'] = {
		['id'] = 219,
		['attributeType'] = 104,
		['level'] = 218,
		['value'] = 4360,
		['badge'] = 1100,
	};
		['220'] = {
		['id'] = 220,
		['attributeType'] = 104,
		['level'] = 219,
		['value'] = 4380,
		['badge'] = 1105,
	};
		['221'] = {
		['id'] = 221,
		['attributeType'] = 104,
		['level'] = 220,
		['value'] = 4400,
		['badge'] = 1110,
	};
		['222'] = {
		['id'] = 222,
		['attributeType'] = 104,
		['level'] = 221,
		['value'] = 4420,
		['badge'] = 1115,
	};
		['223'] = {
		['id'] = 223,
		['attributeType'] = 104,
		['level'] = 222,
		['value'] = 4440,
		['badge'] = 1120,
	};
		['224'] = {
		['id'] = 224,
		['attributeType'] = 104,
		['level'] = 223,
		['value'] = 4460,
		['badge'] = 1125,
	};
		['225'] = {
		['id'] = 225,
		['attributeType'] = 104,
		['level'] = 224,
		['value'] = 4480,
		['badge'] = 1130,
	};
		['226'] = {
		['id'] = 226,
		['attributeType'] = 104,
		['level'] = 225,
		['value'] = 4500,
		['badge'] = 1135,
	};
		['227'] = {
		['id'] = 227,
		['attributeType'] = 104,
		['level'] = 226,
		['value'] = 4520,
		['badge'] = 1140,
	};
		['228'] = {
		['id'] = 228,
		['attributeType'] = 104,
		['level'] = 227,
		['value'] = 4540,
		['badge'] = 1145,
	};
		['229'] = {
		['id'] = 229,
		['attributeType'] = 104,
		['level'] = 228,
		['value'] = 4560,
		['badge'] = 1150,
	};
		['230'] = {
		['id'] = 230,
		['attributeType'] = 104,
		['level'] = 229,
		['value'] = 4580,
		['badge'] = 1155,
	};
		['231'] = {
		['id'] = 231,
		['attributeType'] = 104,
		['level'] = 230,
		['value'] = 4600,
		['badge'] = 1160,
	};
		['232'] = {
		['id'] = 232,
		['attributeType'] = 104,
		['level'] = 231,
		['value'] = 4620,
		['badge'] = 1165,
	};
		['233'] = {
		['id'] = 233,
		['attributeType'] = 104,
		['level'] = 232,
		['value'] = 4640,
		['badge'] = 1170,
	};
		['234'] = {
		['id'] = 234,
		['attributeType'] = 104,
		['level'] = 233,
		['value'] = 4660,
		['badge'] = 1175,
	};
		['235'] = {
		['id'] = 235,
		['attributeType'] = 104,
		['level'] = 234,
		['value'] = 4680,
		['badge'] = 1180,
	};
		['236'] = {
		['id'] = 236,
		['attributeType'] = 104,
		['level'] = 235,
		['value'] = 4700,
		['badge'] = 1185,
	};
		['237'] = {
		['id'] = 237,
		['attributeType'] = 104,
		['level'] = 236,
		['value'] = 4720,
		['badge'] = 1190,
	};
		['238'] = {
		['id'] = 238,
		['attributeType'] = 104,
		['level'] = 237,
		['value'] = 4740,
		['badge'] = 1195,
	};
		['239'] = {
		['id'] = 239,
		['attributeType'] = 104,
		['level'] = 238,
		['value'] = 4760,
		['badge'] = 1200,
	};
		['240'] = {
		['id'] = 240,
		['attributeType'] = 104,
		['level'] = 239,
		['value'] = 4780,
		['badge'] = 1205,
	};
		['241'] = {
		['id'] = 241,
		['attributeType'] = 104,
		['level'] = 240,
		['value'] = 4800,
		['badge'] = 1210,
	};
		['242'] = {
		['id'] = 242,
		['attributeType'] = 104,
		['level'] = 241,
		['value'] = 4820,
		['badge'] = 1215,
	};
		['243'] = {
		['id'] = 243,
		['attributeType'] = 104,
		['level'] = 242,
		['value'] = 4840,
		['badge'] = 1220,
	};
		['244'] = {
		['id'] = 244,
		['attributeType'] = 104,
		['level'] = 243,
		['value'] = 4860,
		['badge'] = 1225,
	};
		['245'] = {
		['id'] = 245,
		['attributeType'] = 104,
		['level'] = 244,
		['value'] = 4880,
		['badge'] = 1230,
	};
		['246'] = {
		['id'] = 246,
		['attributeType'] = 104,
		['level'] = 245,
		['value'] = 4900,
		['badge'] = 1235,
	};
		['247'] = {
		['id'] = 247,
		['attributeType'] = 104,
		['level'] = 246,
		['value'] = 4920,
		['badge'] = 1240,
	};
		['248'] = {
		['id'] = 248,
		['attributeType'] = 104,
		['level'] = 247,
		['value'] = 4940,
		['badge'] = 1245,
	};
		['249'] = {
		['id'] = 249,
		['attributeType'] = 104,
		['level'] = 248,
		['value'] = 4960,
		['badge'] = 1250,
	};
		['250'] = {
		['id'] = 250,
		['attributeType'] = 104,
		['level'] = 249,
		['value'] = 4980,
		['badge'] = 1255,
	};
		['251'] = {
		['id'] = 251,
		['attributeType'] = 104,
		['level'] = 250,
		['value'] = 5000,
		['badge'] = 1260,
	};
		['252'] = {
		['id'] = 252,
		['attributeType'] = 104,
		['level'] = 251,
		['value'] = 5020,
		['badge'] = 1265,
	};
		['253'] = {
		['id'] = 253,
		['attributeType'] = 104,
		['level'] = 252,
		['value'] = 5040,
		['badge'] = 1270,
	};
		['254'] = {
		['id'] = 254,
		['attributeType'] = 104,
		['level'] = 253,
		['value'] = 5060,
		['badge'] = 1275,
	};
		['255'] = {
		['id'] = 255,
		['attributeType'] = 104,
		['level'] = 254,
		['value'] = 5080,
		['badge'] = 1280,
	};
		['256'] = {
		['id'] = 256,
		['attributeType'] = 104,
		['level'] = 255,
		['value'] = 5100,
		['badge'] = 1285,
	};
		['257'] = {
		['id'] = 257,
		['attributeType'] = 104,
		['level'] = 256,
		['value'] = 5120,
		['badge'] = 1290,
	};
		['258'] = {
		['id'] = 258,
		['attributeType'] = 104,
		['level'] = 257,
		['value'] = 5140,
		['badge'] = 1295,
	};
		['259'] = {
		['id'] = 259,
		['attributeType'] = 104,
		['level'] = 258,
		['value'] = 5160,
		['badge'] = 1300,
	};
		['260'] = {
		['id'] = 260,
		['attributeType'] = 104,
		['level'] = 259,
		['value'] = 5180,
		['badge'] = 1305,
	};
		['261'] = {
		['id'] = 261,
		['attributeType'] = 104,
		['level'] = 260,
		['value'] = 5200,
		['badge'] = 1310,
	};
		['262'] = {
		['id'] = 262,
		['attributeType'] = 104,
		['level'] = 261,
		['value'] = 5220,
		['badge'] = 1315,
	};
		['263'] = {
		['id'] = 263,
		['attributeType'] = 104,
		['level'] = 262,
		['value'] = 5240,
		['badge'] = 1320,
	};
		['264'] = {
		['id'] = 264,
		['attributeType'] = 104,
		['level'] = 263,
		['value'] = 5260,
		['badge'] = 1325,
	};
		['265'] = {
		['id'] = 265,
		['attributeType'] = 104,
		['level'] = 264,
		['value'] = 5280,
		['badge'] = 1330,
	};
		['266'] = {
		['id'] = 266,
		['attributeType'] = 104,
		['level'] = 265,
		['value'] = 5300,
		['badge'] = 1335,
	};
		['267'] = {
		['id'] = 267,
		['attributeType'] = 104,
		['level'] = 266,
		['value'] = 5320,
		['badge'] = 1340,
	};
		['268'] = {
		['id'] = 268,
		['attributeType'] = 104,
		['level'] = 267,
		['value'] = 5340,
		['badge'] = 1345,
	};
		['269'] = {
		['id'] = 269,
		['attributeType'] = 104,
		['level'] = 268,
		['value'] = 5360,
		['badge'] = 1350,
	};
		['270'] = {
		['id'] = 270,
		['attributeType'] = 104,
		['level'] = 269,
		['value'] = 5380,
		['badge'] = 1355,
	};
		['271'] = {
		['id'] = 271,
		['attributeType'] = 104,
		['level'] = 270,
		['value'] = 5400,
		['badge'] = 1360,
	};
		['272'] = {
		['id'] = 272,
		['attributeType'] = 104,
		['level'] = 271,
		['value'] = 5420,
		['badge'] = 1365,
	};
		['273'] = {
		['id'] = 273,
		['attributeType'] = 104,
		['level'] = 272,
		['value'] = 5440,
		['badge'] = 1370,
	};
		['274'] = {
		['id'] = 274,
		['attributeType'] = 104,
		['level'] = 273,
		['value'] = 5460,
		['badge'] = 1375,
	};
		['275'] = {
		['id'] = 275,
		['attributeType'] = 104,
		['level'] = 274,
		['value'] = 5480,
		['badge'] = 1380,
	};
		['276'] = {
		['id'] = 276,
		['attributeType'] = 104,
		['level'] = 275,
		['value'] = 5500,
		['badge'] = 1385,
	};
		['277'] = {
		['id'] = 277,
		['attributeType'] = 104,
		['level'] = 276,
		['value'] = 5520,
		['badge'] = 1390,
	};
		['278'] = {
		['id'] = 278,
		['attributeType'] = 104,
		['level'] = 277,
		['value'] = 5540,
		['badge'] = 1395,
	};
		['279'] = {
		['id'] = 279,
		['attributeType'] = 104,
		['level'] = 278,
		['value'] = 5560,
		['badge'] = 1400,
	};
		['280'] = {
		['id'] = 280,
		['attributeType'] = 104,
		['level'] = 279,
		['value'] = 5580,
		['badge'] = 1405,
	};
		['281'] = {
		['id'] = 281,
		['attributeType'] = 104,
		['level'] = 280,
		['value'] = 5600,
		['badge'] = 1410,
	};
		['282'] = {
		['id'] = 282,
		['attributeType'] = 104,
		['level'] = 281,
		['value'] = 5620,
		['badge'] = 1415,
	};
		['283'] = {
		['id'] = 283,
		['attributeType'] = 104,
		['level'] = 282,
		['value'] = 5640,
		['badge'] = 1420,
	};
		['284'] = {
		['id'] = 284,
		['attributeType'] = 104,
		['level'] = 283,
		['value'] = 5660,
		['badge'] = 1425,
	};
		['285'] = {
		['id'] = 285,
		['attributeType'] = 104,
		['level'] = 284,
		['value'] = 5680,
		['badge'] = 1430,
	};
		['286'] = {
		['id'] = 286,
		['attributeType'] = 104,
		['level'] = 285,
		['value'] = 5700,
		['badge'] = 1435,
	};
		['287'] = {
		['id'] = 287,
		['attributeType'] = 104,
		['level'] = 286,
		['value'] = 5720,
		['badge'] = 1440,
	};
		['288'] = {
		['id'] = 288,
		['attributeType'] = 104,
		['level'] = 287,
		['value'] = 5740,
		['badge'] = 1445,
	};
		['289'] = {
		['id'] = 289,
		['attributeType'] = 104,
		['level'] = 288,
		['value'] = 5760,
		['badge'] = 1450,
	};
		['290'] = {
		['id'] = 290,
		['attributeType'] = 104,
		['level'] = 289,
		['value'] = 5780,
		['badge'] = 1455,
	};
		['291'] = {
		['id'] = 291,
		['attributeType'] = 104,
		['level'] = 290,
		['value'] = 5800,
		['badge'] = 1460,
	};
		['292'] = {
		['id'] = 292,
		['attributeType'] = 104,
		['level'] = 291,
		['value'] = 5820,
		['badge'] = 1465,
	};
		['293'] = {
		['id'] = 293,
		['attributeType'] = 104,
		['level'] = 292,
		['value'] = 5840,
		['badge'] = 1470,
	};
		['294'] = {
		['id'] = 294,
		['attributeType'] = 104,
		['level'] = 293,
		['value'] = 5860,
		['badge'] = 1475,
	};
		['295'] = {
		['id'] = 295,
		['attributeType'] = 104,
		['level'] = 294,
		['value'] = 5880,
		['badge'] = 1480,
	};
		['296'] = {
		['id'] = 296,
		['attributeType'] = 104,
		['level'] = 295,
		['value'] = 5900,
		['badge'] = 1485,
	};
		['297'] = {
		['id'] = 297,
		['attributeType'] = 104,
		['level'] = 296,
		['value'] = 5920,
		['badge'] = 1490,
	};
		['298'] = {
		['id'] = 298,
		['attributeType'] = 104,
		['level'] = 297,
		['value'] = 5940,
		['badge'] = 1495,
	};
		['299'] = {
		['id'] = 299,
		['attributeType'] = 104,
		['level'] = 298,
		['value'] = 5960,
		['badge'] = 1500,
	};
		['300'] = {
		['id'] = 300,
		['attributeType'] = 104,
		['level'] = 299,
		['value'] = 5980,
		['badge'] = 1505,
	};
		['301'] = {
		['id'] = 301,
		['attributeType'] = 104,
		['level'] = 300,
		['value'] = 6000,
		['badge'] = 1510,
	};
		['302'] = {
		['id'] = 302,
		['attributeType'] = 105,
		['level'] = 0,
		['value'] = 0,
		['badge'] = 10,
	};
		['303'] = {
		['id'] = 303,
		['attributeType'] = 105,
		['level'] = 1,
		['value'] = 200,
		['badge'] = 15,
	};
		['304'] = {
		['id'] = 304,
		['attributeType'] = 105,
		['level'] = 2,
		['value'] = 400,
		['badge'] = 20,
	};
		['305'] = {
		['id'] = 305,
		['attributeType'] = 105,
		['level'] = 3,
		['value'] = 600,
		['badge'] = 25,
	};
		['306'] = {
		['id'] = 306,
		['attributeType'] = 105,
		['level'] = 4,
		['value'] = 800,
		['badge'] = 30,
	};
		['307'] = {
		['id'] = 307,
		['attributeType'] = 105,
		['level'] = 5,
		['value'] = 1000,
		['badge'] = 35,
	};
		['308'] = {
		['id'] = 308,
		['attributeType'] = 105,
		['level'] = 6,
		['value'] = 1200,
		['badge'] = 40,
	};
		['309'] = {
		['id'] = 309,
		['attributeType'] = 105,
		['level'] = 7,
		['value'] = 1400,
		['badge'] = 45,
	};
		['310'] = {
		['id'] = 310,
		['attributeType'] = 105,
		['level'] = 8,
		['value'] = 1600,
		['badge'] = 50,
	};
		['311'] = {
		['id'] = 311,
		['attributeType'] = 105,
		['level'] = 9,
		['value'] = 1800,
		['badge'] = 55,
	};
		['312'] = {
		['id'] = 312,
		['attributeType'] = 105,
		['level'] = 10,
		['value'] = 2000,
		['badge'] = 60,
	};
		['313'] = {
		['id'] = 313,
		['attributeType'] = 105,
		['level'] = 11,
		['value'] = 2200,
		['badge'] = 65,
	};
		['314'] = {
		['id'] = 314,
		['attributeType'] = 105,
		['level'] = 12,
		['value'] = 2400,
		['badge'] = 70,
	};
		['315'] = {
		['id'] = 315,
		['attributeType'] = 105,
		['level'] = 13,
		['value'] = 2600,
		['badge'] = 75,
	};
		['316'] = {
		['id'] = 316,
		['attributeType'] = 105,
		['level'] = 14,
		['value'] = 2800,
		['badge'] = 80,
	};
		['317'] = {
		['id'] = 317,
		['attributeType'] = 105,
		['level'] = 15,
		['value'] = 3000,
		['badge'] = 85,
	};
		['318'] = {
		['id'] = 318,
		['attributeType'] = 105,
		['level'] = 16,
		['value'] = 3200,
		['badge'] = 90,
	};
		['319'] = {
		['id'] = 319,
		['attributeType'] = 105,
		['level'] = 17,
		['value'] = 3400,
		['badge'] = 95,
	};
		['320'] = {
		['id'] = 320,
		['attributeType'] = 105,
		['level'] = 18,
		['value'] = 3600,
		['badge'] = 100,
	};
		['321'] = {
		['id'] = 321,
		['attributeType'] = 105,
		['level'] = 19,
		['value'] = 3800,
		['badge'] = 105,
	};
		['322'] = {
		['id'] = 322,
		['attributeType'] = 105,
		['level'] = 20,
		['value'] = 4000,
		['badge'] = 110,
	};
		['323'] = {
		['id'] = 323,
		['attributeType'] = 105,
		['level'] = 21,
		['value'] = 4200,
		['badge'] = 115,
	};
		['324'] = {
		['id'] = 324,
		['attributeType'] = 105,
		['level'] = 22,
		['value'] = 4400,
		['badge'] = 120,
	};
		['325'] = {
		['id'] = 325,
		['attributeType'] = 105,
		['level'] = 23,
		['value'] = 4600,
		['badge'] = 125,
	};
		['326'] = {
		['id'] = 326,
		['attributeType'] = 105,
		['level'] = 24,
		['value'] = 4800,
		['badge'] = 130,
	};
		['327'] = {
		['id'] = 327,
		['attributeType'] = 105,
		['level'] = 25,
		['value'] = 5000,
		['badge'] = 135,
	};
		['328'] = {
		['id'] = 328,
		['attributeType'] = 105,
		['level'] = 26,
		['value'] = 5200,
		['badge'] = 140,
	};
		['329'] = {
		['id'] = 329,
		['attributeType'] = 105,
		['level'] = 27,
		['value'] = 5400,
		['badge'] = 145,
	};
		['330'] = {
		['id'] = 330,
		['attributeType'] = 105,
		['level'] = 28,
		['value'] = 5600,
		['badge'] = 150,
	};
		['331'] = {
		['id'] = 331,
		['attributeType'] = 105,
		['level'] = 29,
		['value'] = 5800,
		['badge'] = 155,
	};
		['332'] = {
		['id'] = 332,
		['attributeType'] = 105,
		['level'] = 30,
		['value'] = 6000,
		['badge'] = 160,
	};
		['333'] = {
		['id'] = 333,
		['attributeType'] = 105,
		['level'] = 31,
		['value'] = 6200,
		['badge'] = 165,
	};
		['334'] = {
		['id'] = 334,
		['attributeType'] = 105,
		['level'] = 32,
		['value'] = 6400,
		['badge'] = 170,
	};
		['335'] = {
		['id'] = 335,
		['attributeType'] = 105,
		['level'] = 33,
		['value'] = 6600,
		['badge'] = 175,
	};
		['336'] = {
		['id'] = 336,
		['attributeType'] = 105,
		['level'] = 34,
		['value'] = 6800,
		['badge'] = 180,
	};
		['337'] = {
		['id'] = 337,
		['attributeType'] = 105,
		['level'] = 35,
		['value'] = 7000,
		['badge'] = 185,
	};
		['338'] = {
		['id'] = 338,
		['attributeType'] = 105,
		['level'] = 36,
		['value'] = 7200,
		['badge'] = 190,
	};
		['339'] = {
		['id'] = 339,
		['attributeType'] = 105,
		['level'] = 37,
		['value'] = 7400,
		['badge'] = 195,
	};
		['340'] = {
		['id'] = 340,
		['attributeType'] = 105,
		['level'] = 38,
		['value'] = 7600,
		['badge'] = 200,
	};
		['341'] = {
		['id'] = 341,
		['attributeType'] = 105,
		['level'] = 39,
		['value'] = 7800,
		['badge'] = 205,
	};
		['342'] = {
		['id'] = 342,
		['attributeType'] = 105,
		['level'] = 40,
		['value'] = 8000,
		['badge'] = 210,
	};
		['343'] = {
		['id'] = 343,
		['attributeType'] = 105,
		['level'] = 41,
		['value'] = 8200,
		['badge'] = 215,
	};
		['344'] = {
		['id'] = 344,
		['attributeType'] = 105,
		['level'] = 42,
		['value'] = 8400,
		['badge'] = 220,
	};
		['345'] = {
		['id'] = 345,
		['attributeType'] = 105,
		['level'] = 43,
		['value'] = 8600,
		['badge'] = 225,
	};
		['346'] = {
		['id'] = 346,
		['attributeType'] = 105,
		['level'] = 44,
		['value'] = 8800,
		['badge'] = 230,
	};
		['347'] = {
		['id'] = 347,
		['attributeType'] = 105,
		['level'] = 45,
		['value'] = 9000,
		['badge'] = 235,
	};
		['348'] = {
		['id'] = 348,
		['attributeType'] = 105,
		['level'] = 46,
		['value'] = 9200,
		['badge'] = 240,
	};
		['349'] = {
		['id'] = 349,
		['attributeType'] = 105,
		['level'] = 47,
		['value'] = 9400,
		['badge'] = 245,
	};
		['350'] = {
		['id'] = 350,
		['attributeType'] = 105,
		['level'] = 48,
		['value'] = 9600,
		['badge'] = 250,
	};
		['351'] = {
		['id'] = 351,
		['attributeType'] = 105,
		['level'] = 49,
		['value'] = 9800,
		['badge'] = 255,
	};
		['352'] = {
		['id'] = 352,
		['attributeType'] = 105,
		['level'] = 50,
		['value'] = 10000,
		['badge'] = 260,
	};
		['353'] = {
		['id'] = 353,
		['attributeType'] = 105,
		['level'] = 51,
		['value'] = 10200,
		['badge'] = 265,
	};
		['354'] = {
		['id'] = 354,
		['attributeType'] = 105,
		['level'] = 52,
		['value'] = 10400,
		['badge'] = 270,
	};
		['355'] = {
		['id'] = 355,
		['attributeType'] = 105,
		['level'] = 53,
		['value'] = 10600,
		['badge'] = 275,
	};
		['356'] = {
		['id'] = 356,
		['attributeType'] = 105,
		['level'] = 54,
		['value'] = 10800,
		['badge'] = 280,
	};
		['357'] = {
		['id'] = 357,
		['attributeType'] = 105,
		['level'] = 55,
		['value'] = 11000,
		['badge'] = 285,
	};
		['358'] = {
		['id'] = 358,
		['attributeType'] = 105,
		['level'] = 56,
		['value'] = 11200,
		['badge'] = 290,
	};
		['359'] = {
		['id'] = 359,
		['attributeType'] = 105,
		['level'] = 57,
		['value'] = 11400,
		['badge'] = 295,
	};
		['360'] = {
		['id'] = 360,
		['attributeType'] = 105,
		['level'] = 58,
		['value'] = 11600,
		['badge'] = 300,
	};
		['361'] = {
		['id'] = 361,
		['attributeType'] = 105,
		['level'] = 59,
		['value'] = 11800,
		['badge'] = 305,
	};
		['362'] = {
		['id'] = 362,
		['attributeType'] = 105,
		['level'] = 60,
		['value'] = 12000,
		['badge'] = 310,
	};
		['363'] = {
		['id'] = 363,
		['attributeType'] = 105,
		['level'] = 61,
		['value'] = 12200,
		['badge'] = 315,
	};
		['364'] = {
		['id'] = 364,
		['attributeType'] = 105,
		['level'] = 62,
		['value'] = 12400,
		['badge'] = 320,
	};
		['365'] = {
		['id'] = 365,
		['attributeType'] = 105,
		['level'] = 63,
		['value'] = 12600,
		['badge'] = 325,
	};
		['366'] = {
		['id'] = 366,
		['attributeType'] = 105,
		['level'] = 64,
		['value'] = 12800,
		['badge'] = 330,
	};
		['367'] = {
		['id'] = 367,
		['attributeType'] = 105,
		['level'] = 65,
		['value'] = 13000,
		['badge'] = 335,
	};
		['368'] = {
		['id'] = 368,
		['attributeType'] = 105,
		['level'] = 66,
		['value'] = 13200,
		['badge'] = 340,
	};
		['369'] = {
		['id'] = 369,
		['attributeType'] = 105,
		['level'] = 67,
		['value'] = 13400,
		['badge'] = 345,
	};
		['370'] = {
		['id'] = 370,
		['attributeType'] = 105,
		['level'] = 68,
		['value'] = 13600,
		['badge'] = 350,
	};
		['371'] = {
		['id'] = 371,
		['attributeType'] = 105,
		['level'] = 69,
		['value'] = 13800,
		['badge'] = 355,
	};
		['372'] = {
		['id'] = 372,
		['attributeType'] = 105,
		['level'] = 70,
		['value'] = 14000,
		['badge'] = 360,
	};
		['373'] = {
		['id'] = 373,
		['attributeType'] = 105,
		['level'] = 71,
		['value'] = 14200,
		['badge'] = 365,
	};
		['374'] = {
		['id'] = 374,
		['attributeType'] = 105,
		['level'] = 72,
		['value'] = 14400,
		['badge'] = 370,
	};
		['375'] = {
		['id'] = 375,
		['attributeType'] = 105,
		['level'] = 73,
		['value'] = 14600,
		['badge'] = 375,
	};
		['376'] = {
		['id'] = 376,
		['attributeType'] = 105,
		['level'] = 74,
		['value'] = 14800,
		['badge'] = 380,
	};
		['377'] = {
		['id'] = 377,
		['attributeType'] = 105,
		['level'] = 75,
		['value'] = 15000,
		['badge'] = 385,
	};
		['378'] = {
		['id'] = 378,
		['attributeType'] = 105,
		['level'] = 76,
		['value'] = 15200,
		['badge'] = 390,
	};
		['379'] = {
		['id'] = 379,
		['attributeType'] = 105,
		['level'] = 77,
		['value'] = 15400,
		['badge'] = 395,
	};
		['380'] = {
		['id'] = 380,
		['attributeType'] = 105,
		['level'] = 78,
		['value'] = 15600,
		['badge'] = 400,
	};
		['381'] = {
		['id'] = 381,
		['attributeType'] = 105,
		['level'] = 79,
		['value'] = 15800,
		['badge'] = 405,
	};
		['382'] = {
		['id'] = 382,
		['attributeType'] = 105,
		['level'] = 80,
		['value'] = 16000,
		['badge'] = 410,
	};
		['383'] = {
		['id'] = 383,
		['attributeType'] = 105,
		['level'] = 81,
		['value'] = 16200,
		['badge'] = 415,
	};
		['384'] = {
		['id'] = 384,
		['attributeType'] = 105,
		['level'] = 82,
		['value'] = 16400,
		['badge'] = 420,
	};
		['385'] = {
		['id'] = 385,
		['attributeType'] = 105,
		['level'] = 83,
		['value'] = 16600,
		['badge'] = 425,
	};
		['386'] = {
		['id'] = 386,
		['attributeType'] = 105,
		['level'] = 84,
		['value'] = 16800,
		['badge'] = 430,
	};
		['387'] = {
		['id'] = 387,
		['attributeType'] = 105,
		['level'] = 85,
		['value'] = 17000,
		['badge'] = 435,
	};
		['388'] = {
		['id'] = 388,
		['attributeType'] = 105,
		['level'] = 86,
		['value'] = 17200,
		['badge'] = 440,
	};
		['389'] = {
		['id'] = 389,
		['attributeType'] = 105,
		['level'] = 87,
		['value'] = 17400,
		['badge'] = 445,
	};
		['390'] = {
		['id'] = 390,
		['attributeType'] = 105,
		['level'] = 88,
		['value'] = 17600,
		['badge'] = 450,
	};
		['391'] = {
		['id'] = 391,
		['attributeType'] = 105,
		['level'] = 89,
		['value'] = 17800,
		['badge'] = 455,
	};
		['392'] = {
		['id'] = 392,
		['attributeType'] = 105,
		['level'] = 90,
		['value'] = 18000,
		['badge'] = 460,
	};
		['393'] = {
		['id'] = 393,
		['attributeType'] = 105,
		['level'] = 91,
		['value'] = 18200,
		['badge'] = 465,
	};
		['394'] = {
		['id'] = 394,
		['attributeType'] = 105,
		['level'] = 92,
		['value'] = 18400,
		['badge'] = 470,
	};
		['395'] = {
		['id'] = 395,
		['attributeType'] = 105,
		['level'] = 93,
		['value'] = 18600,
		['badge'] = 475,
	};
		['396'] = {
		['id'] = 396,
		['attributeType'] = 105,
		['level'] = 94,
		['value'] = 18800,
		['badge'] = 480,
	};
		['397'] = {
		['id'] = 397,
		['attributeType'] = 105,
		['level'] = 95,
		['value'] = 19000,
		['badge'] = 485,
	};
		['398'] = {
		['id'] = 398,
		['attributeType'] = 105,
		['level'] = 96,
		['value'] = 19200,
		['badge'] = 490,
	};
		['399'] = {
		['id'] = 399,
		['attributeType'] = 105,
		['level'] = 97,
		['value'] = 19400,
		['badge'] = 495,
	};
		['400'] = {
		['id'] = 400,
		['attributeType'] = 105,
		['level'] = 98,
		['value'] = 19600,
		['badge'] = 500,
	};
		['401'] = {
		['id'] = 401,
		['attributeType'] = 105,
		['level'] = 99,
		['value'] = 19800,
		['badge'] = 505,
	};
		['402'] = {
		['id'] = 402,
		['attributeType'] = 105,
		['level'] = 100,
		['value'] = 20000,
		['badge'] = 510,
	};
		['403'] = {
		['id'] = 403,
		['attributeType'] = 105,
		['level'] = 101,
		['value'] = 20200,
		['badge'] = 515,
	};
		['404'] = {
		['id'] = 404,
		['attributeType'] = 105,
		['level'] = 102,
		['value'] = 20400,
		['badge'] = 520,
	};
		['405'] = {
		['id'] = 405,
		['attributeType'] = 105,
		['level'] = 103,
		['value'] = 20600,
		['badge'] = 525,
	};
		['406'] = {
		['id'] = 406,
		['attributeType'] = 105,
		['level'] = 104,
		['value'] = 20800,
		['badge'] = 530,
	};
		['407'] = {
		['id'] = 407,
		['attributeType'] = 105,
		['level'] = 105,
		['value'] = 21000,
		['badge'] = 535,
	};
		['408'] = {
		['id'] = 408,
		['attributeType'] = 105,
		['level'] = 106,
		['value'] = 21200,
		['badge'] = 540,
	};
		['409'] = {
		['id'] = 409,
		['attributeType'] = 105,
		['level'] = 107,
		['value'] = 21400,
		['badge'] = 545,
	};
		['410'] = {
		['id'] = 410,
		['attributeType'] = 105,
		['level'] = 108,
		['value'] = 21600,
		['badge'] = 550,
	};
		['411'] = {
		['id'] = 411,
		['attributeType'] = 105,
		['level'] = 109,
		['value'] = 21800,
		['badge'] = 555,
	};
		['412'] = {
		['id'] = 412,
		['attributeType'] = 105,
		['level'] = 110,
		['value'] = 22000,
		['badge'] = 560,
	};
		['413'] = {
		['id'] = 413,
		['attributeType'] = 105,
		['level'] = 111,
		['value'] = 22200,
		['badge'] = 565,
	};
		['414'] = {
		['id'] = 414,
		['attributeType'] = 105,
		['level'] = 112,
		['value'] = 22400,
		['badge'] = 570,
	};
		['415'] = {
		['id'] = 415,
		['attributeType'] = 105,
		['level'] = 113,
		['value'] = 22600,
		['badge'] = 575,
	};
		['416'] = {
		['id'] = 416,
		['attributeType'] = 105,
		['level'] = 114,
		['value'] = 22800,
		['badge'] = 580,
	};
		['417'] = {
		['id'] = 417,
		['attributeType'] = 105,
		['level'] = 115,
		['value'] = 23000,
		['badge'] = 585,
	};
		['418'] = {
		['id'] = 418,
		['attributeType'] = 105,
		['level'] = 116,
		['value'] = 23200,
		['badge'] = 590,
	};
		['419'] = {
		['id'] = 419,
		['attributeType'] = 105,
		['level'] = 117,
		['value'] = 23400,
		['badge'] = 595,
	};
		['420'] = {
		['id'] = 420,
		['attributeType'] = 105,
		['level'] = 118,
		['value'] = 23600,
		['badge'] = 600,
	};
		['421'] = {
		['id'] = 421,
		['attributeType'] = 105,
		['level'] = 119,
		['value'] = 23800,
		['badge'] = 605,
	};
		['422'] = {
		['id'] = 422,
		['attributeType'] = 105,
		['level'] = 120,
		['value'] = 24000,
		['badge'] = 610,
	};
		['423'] = {
		['id'] = 423,
		['attributeType'] = 105,
		['level'] = 121,
		['value'] = 24200,
		['badge'] = 615,
	};
		['424'] = {
		['id'] = 424,
		['attributeType'] = 105,
		['level'] = 122,
		['value'] = 24400,
		['badge'] = 620,
	};
		['425'] = {
		['id'] = 425,
		['attributeType'] = 105,
		['level'] = 123,
		['value'] = 24600,
		['badge'] = 625,
	};
		['426'] = {
		['id'] = 426,
		['attributeType'] = 105,
		['level'] = 124,
		['value'] = 24800,
		['badge'] = 630,
	};
		['427'] = {
		['id'] = 427,
		['attributeType'] = 105,
		['level'] = 125,
		['value'] = 25000,
		['badge'] = 635,
	};
		['428'] = {
		['id'] = 428,
		['attributeType'] = 105,
		['level'] = 126,
		['value'] = 25200,
		['badge'] = 640,
	};
		['429'] = {
		['id'] = 429,
		['attributeType'] = 105,
		['level'] = 127,
		['value'] = 25400,
		['badge'] = 645,
	};
		['430'] = {
		['id'] = 430,
		['attributeType'] = 105,
		['level'] = 128,
		['value'] = 25600,
		['badge'] = 650,
	};
		['431'] = {
		['id'] = 431,
		['attributeType'] = 105,
		['level'] = 129,
		['value'] = 25800,
		['badge'] = 655,
	};
		['432'] = {
		['id'] = 432,
		['attributeType'] = 105,
		['level'] = 130,
		['value'] = 26000,
		['badge'] = 660,
	};
		['433'] = {
		['id'] = 433,
		['attributeType'] = 105,
		['level'] = 131,
		['value'] = 26200,
		['badge'] = 665,
	};
		['434'] = {
		['id'] = 434,
		['attributeType'] = 105,
		['level'] = 132,
		['value'] = 26400,
		['badge'] = 670,
	};
		['435'] = {
		['id'] = 435,
		['attributeType'] = 105,
		['level'] = 133,
		['value'] = 26600,
		['badge'] = 675,
	};
		['436'] = {
		['id'] = 436,
		['attributeType'] = 105,
		['level'] = 134,
		['value'] = 26800,
		['badge'] = 680,
	};
		['437'] = {
		['id'] = 437,
		['attributeType'] = 105,
		['level'] = 135,
		['value'] = 27000,
		['badge'] = 685,
	};
		['438'] = {
		['id'] = 438,
		['attributeType'] = 105,
		['level'] = 136,
		['value'] = 27200,
		['badge'] = 690,
	};
		['439'] = {
		['id'] = 439,
		['attributeType'] = 105,
		['level'] = 137,
		['value'] = 27400,
		['badge'] = 695,
	};
		['440'] = {
		['id'] = 440,
		['attributeType'] = 105,
		['level'] = 138,
		['value'] = 27600,
		['badge'] = 700,
	};
		['441'] = {
		['id'] = 441,
		['attributeType'] = 105,
		['level'] = 139,
		['value'] = 27800,
		['badge'] = 705,
	};
		['442'] = {
		['id'] = 442,
		['attributeType'] = 105,
		['level'] = 140,
		['value'] = 28000,
		['badge'] = 710,
	};
		['443'] = {
		['id'] = 443,
		['attributeType'] = 105,
		['level'] = 141,
		['value'] = 28200,
		['badge'] = 715,
	};
		['444'] = {
		['id'] = 444,
		['attributeType'] = 105,
		['level'] = 142,
		['value'] = 28400,
		['badge'] = 720,
	};
		['445'] = {
		['id'] = 445,
		['attributeType'] = 105,
		['level'] = 143,
		['value'] = 28600,
		['badge'] = 725,
	};
		['446'] = {
		['id'] = 446,
		['attributeType'] = 105,
		['level'] = 144,
		['value'] = 28800,
		['badge'] = 730,
	};
		['447'] = {
		['id'] = 447,
		['attributeType'] = 105,
		['level'] = 145,
		['value'] = 29000,
		['badge'] = 735,
	};
		['448'] = {
		['id'] = 448,
		['attributeType'] = 105,
		['level'] = 146,
		['value'] = 29200,
		['badge'] = 740,
	};
		['449'] = {
		['id'] = 449,
		['attributeType'] = 105,
		['level'] = 147,
		['value'] = 29400,
		['badge'] = 745,
	};
		['450'] = {
		['id'] = 450,
		['attributeType'] = 105,
		['level'] = 148,
		['value'] = 29600,
		['badge'] = 750,
	};
		['451'] = {
		['id'] = 451,
		['attributeType'] = 105,
		['level'] = 149,
		['value'] = 29800,
		['badge'] = 755,
	};
		['452'] = {
		['id'] = 452,
		['attributeType'] = 105,
		['level'] = 150,
		['value'] = 30000,
		['badge'] = 760,
	};
		['453'] = {
		['id'] = 453,
		['attributeType'] = 105,
		['level'] = 151,
		['value'] = 30200,
		['badge'] = 765,
	};
		['454'] = {
		['id'] = 454,
		['attributeType'] = 105,
		['level'] = 152,
		['value'] = 30400,
		['badge'] = 770,
	};
		['455'] = {
		['id'] = 455,
		['attributeType'] = 105,
		['level'] = 153,
		['value'] = 30600,
		['badge'] = 775,
	};
		['456'] = {
		['id'] = 456,
		['attributeType'] = 105,
		['level'] = 154,
		['value'] = 30800,
		['badge'] = 780,
	};
		['457'] = {
		['id'] = 457,
		['attributeType'] = 105,
		['level'] = 155,
		['value'] = 31000,
		['badge'] = 785,
	};
		['458'] = {
		['id'] = 458,
		['attributeType'] = 105,
		['level'] = 156,
		['value'] = 31200,
		['badge'] = 790,
	};
		['459'] = {
		['id'] = 459,
		['attributeType'] = 105,
		['level'] = 157,
		['value'] = 31400,
		['badge'] = 795,
	};
		['460'] = {
		['id'] = 460,
		['attributeType'] = 105,
		['level'] = 158,
		['value'] = 31600,
		['badge'] = 800,
	};
		['461'] = {
		['id'] = 461,
		['attributeType'] = 105,
		['level'] = 159,
		['value'] = 31800,
		['badge'] = 805,
	};
		['462'] = {
		['id'] = 462,
		['attributeType'] = 105,
		['level'] = 160,
		['value'] = 32000,
		['badge'] = 810,
	};
		['463'] = {
		['id'] = 463,
		['attributeType'] = 105,
		['level'] = 161,
		['value'] = 32200,
		['badge'] = 815,
	};
		['464'] = {
		['id'] = 464,
		['attributeType'] = 105,
		['level'] = 162,
		['value'] = 32400,
		['badge'] = 820,
	};
		['465'] = {
		['id'] = 465,
		['attributeType'] = 105,
		['level'] = 163,
		['value'] = 32600,
		['badge'] = 825,
	};
		['466'] = {
		['id'] = 466,
		['attributeType'] = 105,
		['level'] = 164,
		['value'] = 32800,
		['badge'] = 830,
	};
		['467'] = {
		['id'] = 467,
		['attributeType'] = 105,
		['level'] = 165,
		['value'] = 33000,
		['badge'] = 835,
	};
		['468'] = {
		['id'] = 468,
		['attributeType'] = 105,
		['level'] = 166,
		['value'] = 33200,
		['badge'] = 840,
	};
		['469'] = {
		['id'] = 469,
		['attributeType'] = 105,
		['level'] = 167,
		['value'] = 33400,
		['badge'] = 845,
	};
		['470'] = {
		['id'] = 470,
		['attributeType'] = 105,
		['level'] = 168,
		['value'] = 33600,
		['badge'] = 850,
	};
		['471'] = {
		['id'] = 471,
		['attributeType'] = 105,
		['level'] = 169,
		['value'] = 33800,
		['badge'] = 855,
	};
		['472'] = {
		['id'] = 472,
		['attributeType'] = 105,
		['level'] = 170,
		['value'] = 34000,
		['badge'] = 860,
	};
		['473'] = {
		['id'] = 473,
		['attributeType'] = 105,
		['level'] = 171,
		['value'] = 34200,
		['badge'] = 865,
	};
		['474'] = {
		['id'] = 474,
		['attributeType'] = 105,
		['level'] = 172,
		['value'] = 34400,
		['badge'] = 870,
	};
		['475'] = {
		['id'] = 475,
		['attributeType'] = 105,
		['level'] = 173,
		['value'] = 34600,
		['badge'] = 875,
	};
		['476'] = {
		['id'] = 476,
		['attributeType'] = 105,
		['level'] = 174,
		['value'] = 34800,
		['badge'] = 880,
	};
		['477'] = {
		['id'] = 477,
		['attributeType'] = 105,
		['level'] = 175,
		['value'] = 35000,
		['badge'] = 885,
	};
		['478'] = {
		['id'] = 478,
		['attributeType'] = 105,
		['level'] = 176,
		['value'] = 35200,
		['badge'] = 890,
	};
		['479'] = {
		['id'] = 479,
		['attributeType'] = 105,
		['level'] = 177,
		['value'] = 35400,
		['badge'] = 895,
	};
		['480'] = {
		['id'] = 480,
		['attributeType'] = 105,
		['level'] = 178,
		['value'] = 35600,
		['badge'] = 900,
	};
		['481'] = {
		['id'] = 481,
		['attributeType'] = 105,
		['level'] = 179,
		['value'] = 35800,
		['badge'] = 905,
	};
		['482'] = {
		['id'] = 482,
		['attributeType'] = 105,
		['level'] = 180,
		['value'] = 36000,
		['badge'] = 910,
	};
		['483'] = {
		['id'] = 483,
		['attributeType'] = 105,
		['level'] = 181,
		['value'] = 36200,
		['badge'] = 915,
	};
		['484'] = {
		['id'] = 484,
		['attributeType'] = 105,
		['level'] = 182,
		['value'] = 36400,
		['badge'] = 920,
	};
		['485'] = {
		['id'] = 485,
		['attributeType'] = 105,
		['level'] = 183,
		['value'] = 36600,
		['badge'] = 925,
	};
		['486'] = {
		['id'] = 486,
		['attributeType'] = 105,
		['level'] = 184,
		['value'] = 36800,
		['badge'] = 930,
	};
		['487'] = {
		['id'] = 487,
		['attributeType'] = 105,
		['level'] = 185,
		['value'] = 37000,
		['badge'] = 935,
	};
		['488'] = {
		['id'] = 488,
		['attributeType'] = 105,
		['level'] = 186,
		['value'] = 37200,
		['badge'] = 940,
	};
		['489'] = {
		['id'] = 489,
		['attributeType'] = 105,
		['level'] = 187,
		['value'] = 37400,
		['badge'] = 945,
	};
		['490'] = {
		['id'] = 490,
		['attributeType'] = 105,
		['level'] = 188,
		['value'] = 37600,
		['badge'] = 950,
	};
		['491'] = {
		['id'] = 491,
		['attributeType'] = 105,
		['level'] = 189,
		['value'] = 37800,
		['badge'] = 955,
	};
		['492'] = {
		['id'] = 492,
		['attributeType'] = 105,
		['level'] = 190,
		['value'] = 38000,
		['badge'] = 960,
	};
		['493'] = {
		['id'] = 493,
		['attributeType'] = 105,
		['level'] = 191,
		['value'] = 38200,
		['badge'] = 965,
	};
		['494'] = {
		['id'] = 494,
		['attributeType'] = 105,
		['level'] = 192,
		['value'] = 38400,
		['badge'] = 970,
	};
		['495'] = {
		['id'] = 495,
		['attributeType'] = 105,
		['level'] = 193,
		['value'] = 38600,
		['badge'] = 975,
	};
		['496'] = {
		['id'] = 496,
		['attributeType'] = 105,
		['level'] = 194,
		['value'] = 38800,
		['badge'] = 980,
	};
		['497'] = {
		['id'] = 497,
		['attributeType'] = 105,
		['level'] = 195,
		['value'] = 39000,
		['badge'] = 985,
	};
		['498'] = {
		['id'] = 498,
		['attributeType'] = 105,
		['level'] = 196,
		['value'] = 39200,
		['badge'] = 990,
	};
		['499'] = {
		['id'] = 499,
		['attributeType'] = 105,
		['level'] = 197,
		['value'] = 39400,
		['badge'] = 995,
	};
		['500'] = {
		['id'] = 500,
		['attributeType'] = 105,
		['level'] = 198,
		['value'] = 39600,
		['badge'] = 1000,
	};
		['501'] = {
		['id'] = 501,
		['attributeType'] = 105,
		['level'] = 199,
		['value'] = 39800,
		['badge'] = 1005,
	};
		['502'] = {
		['id'] = 502,
		['attributeType'] = 105,
		['level'] = 200,
		['value'] = 40000,
		['badge'] = 1010,
	};
		['503'] = {
		['id'] = 503,
		['attributeType'] = 105,
		['level'] = 201,
		['value'] = 40200,
		['badge'] = 1015,
	};
		['504'] = {
		['id'] = 504,
		['attributeType'] = 105,
		['level'] = 202,
		['value'] = 40400,
		['badge'] = 1020,
	};
		['505'] = {
		['id'] = 505,
		['attributeType'] = 105,
		['level'] = 203,
		['value'] = 40600,
		['badge'] = 1025,
	};
		['506'] = {
		['id'] = 506,
		['attributeType'] = 105,
		['level'] = 204,
		['value'] = 40800,
		['badge'] = 1030,
	};
		['507'] = {
		['id'] = 507,
		['attributeType'] = 105,
		['level'] = 205,
		['value'] = 41000,
		['badge'] = 1035,
	};
		['508'] = {
		['id'] = 508,
		['attributeType'] = 105,
		['level'] = 206,
		['value'] = 41200,
		['badge'] = 1040,
	};
		['509'] = {
		['id'] = 509,
		['attributeType'] = 105,
		['level'] = 207,
		['value'] = 41400,
		['badge'] = 1045,
	};
		['510'] = {
		['id'] = 510,
		['attributeType'] = 105,
		['level'] = 208,
		['value'] = 41600,
		['badge'] = 1050,
	};
		['511'] = {
		['id'] = 511,
		['attributeType'] = 105,
		['level'] = 209,
		['value'] = 41800,
		['badge'] = 1055,
	};
		['512'] = {
		['id'] = 512,
		['attributeType'] = 105,
		['level'] = 210,
		['value'] = 42000,
		['badge'] = 1060,
	};
		['513'] = {
		['id'] = 513,
		['attributeType'] = 105,
		['level'] = 211,
		['value'] = 42200,
		['badge'] = 1065,
	};
		['514'] = {
		['id'] = 514,
		['attributeType'] = 105,
		['level'] = 212,
		['value'] = 42400,
		['badge'] = 1070,
	};
		['515'] = {
		['id'] = 515,
		['attributeType'] = 105,
		['level'] = 213,
		['value'] = 42600,
		['badge'] = 1075,
	};
		['516'] = {
		['id'] = 516,
		['attributeType'] = 105,
		['level'] = 214,
		['value'] = 42800,
		['badge'] = 1080,
	};
		['517'] = {
		['id'] = 517,
		['attributeType'] = 105,
		['level'] = 215,
		['value'] = 43000,
		['badge'] = 1085,
	};
		['518'] = {
		['id'] = 518,
		['attributeType'] = 105,
		['level'] = 216,
		['value'] = 43200,
		['badge'] = 1090,
	};
		['519'] = {
		['id'] = 519,
		['attributeType'] = 105,
		['level'] = 217,
		['value'] = 43400,
		['badge'] = 1095,
	};
		['520'] = {
		['id'] = 520,
		['attributeType'] = 105,
		['level'] = 218,
		['value'] = 43600,
		['badge'] = 1100,
	};
		['521'] = {
		['id'] = 521,
		['attributeType'] = 105,
		['level'] = 219,
		['value'] = 43800,
		['badge'] = 1105,
	};
		['522'] = {
		['id'] = 522,
		['attributeType'] = 105,
		['level'] = 220,
		['value'] = 44000,
		['badge'] = 1110,
	};
		['523'] = {
		['id'] = 523,
		['attributeType'] = 105,
		['level'] = 221,
		['value'] = 44200,
		['badge'] = 1115,
	};
		['524'] = {
		['id'] = 524,
		['attributeType'] = 105,
		['level'] = 222,
		['value'] = 44400,
		['badge'] = 1120,
	};
		['525'] = {
		['id'] = 525,
		['attributeType'] = 105,
		['level'] = 223,
		['value'] = 44600,
		['badge'] = 1125,
	};
		['526'] = {
		['id'] = 526,
		['attributeType'] = 105,
		['level'] = 224,
		['value'] = 44800,
		['badge'] = 1130,
	};
		['527'] = {
		['id'] = 527,
		['attributeType'] = 105,
		['level'] = 225,
		['value'] = 45000,
		['badge'] = 1135,
	};
		['528'] = {
		['id'] = 528,
		['attributeType'] = 105,
		['level'] = 226,
		['value'] = 45200,
		['badge'] = 1140,
	};
		['529'] = {
		['id'] = 529,
		['attributeType'] = 105,
		['level'] = 227,
		['value'] = 45400,
		['badge'] = 1145,
	};
		['530'] = {
		['id'] = 530,
		['attributeType'] = 105,
		['level'] = 228,
		['value'] = 45600,
		['badge'] = 1150,
	};
		['531'] = {
		['id'] = 531,
		['attributeType'] = 105,
		['level'] = 229,
		['value'] = 45800,
		['badge'] = 1155,
	};
		['532'] = {
		['id'] = 532,
		['attributeType'] = 105,
		['level'] = 230,
		['value'] = 46000,
		['badge'] = 1160,
	};
		['533'] = {
		['id'] = 533,
		['attributeType'] = 105,
		['level'] = 231,
		['value'] = 46200,
		['badge'] = 1165,
	};
		['534'] = {
		['id'] = 534,
		['attributeType'] = 105,
		['level'] = 232,
		['value'] = 46400,
		['badge'] = 1170,
	};
		['535'] = {
		['id'] = 535,
		['attributeType'] = 105,
		['level'] = 233,
		['value'] = 46600,
		['badge'] = 1175,
	};
		['536'] = {
		['id'] = 536,
		['attributeType'] = 105,
		['level'] = 234,
		['value'] = 46800,
		['badge'] = 1180,
	};
		['537'] = {
		['id'] = 537,
		['attributeType'] = 105,
		['level'] = 235,
		['value'] = 47000,
		['badge'] = 1185,
	};
		['538'] = {
		['id'] = 538,
		['attributeType'] = 105,
		['level'] = 236,
		['value'] = 47200,
		['badge'] = 1190,
	};
		['539'] = {
		['id'] = 539,
		['attributeType'] = 105,
		['level'] = 237,
		['value'] = 47400,
		['badge'] = 1195,
	};
		['540'] = {
		['id'] = 540,
		['attributeType'] = 105,
		['level'] = 238,
		['value'] = 47600,
		['badge'] = 1200,
	};
		['541'] = {
		['id'] = 541,
		['attributeType'] = 105,
		['level'] = 239,
		['value'] = 47800,
		['badge'] = 1205,
	};
		['542'] = {
		['id'] = 542,
		['attributeType'] = 105,
		['level'] = 240,
		['value'] = 48000,
		['badge'] = 1210,
	};
		['543'] = {
		['id'] = 543,
		['attributeType'] = 105,
		['level'] = 241,
		['value'] = 48200,
		['badge'] = 1215,
	};
		['544'] = {
		['id'] = 544,
		['attributeType'] = 105,
		['level'] = 242,
		['value'] = 48400,
		['badge'] = 1220,
	};
		['545'] = {
		['id'] = 545,
		['attributeType'] = 105,
		['level'] = 243,
		['value'] = 48600,
		['badge'] = 1225,
	};
		['546'] = {
		['id'] = 546,
		['attributeType'] = 105,
		['level'] = 244,
		['value'] = 48800,
		['badge'] = 1230,
	};
		['547'] = {
		['id'] = 547,
		['attributeType'] = 105,
		['level'] = 245,
		['value'] = 49000,
		['badge'] = 1235,
	};
		['548'] = {
		['id'] = 548,
		['attributeType'] = 105,
		['level'] = 246,
		['value'] = 49200,
		['badge'] = 1240,
	};
		['549'] = {
		['id'] = 549,
		['attributeType'] = 105,
		['level'] = 247,
		['value'] = 49400,
		['badge'] = 1245,
	};
		['550'] = {
		['id'] = 550,
		['attributeType'] = 105,
		['level'] = 248,
		['value'] = 49600,
		['badge'] = 1250,
	};
		['551'] = {
		['id'] = 551,
		['attributeType'] = 105,
		['level'] = 249,
		['value'] = 49800,
		['badge'] = 1255,
	};
		['552'] = {
		['id'] = 552,
		['attributeType'] = 105,
		['level'] = 250,
		['value'] = 50000,
		['badge'] = 1260,
	};
		['553'] = {
		['id'] = 553,
		['attributeType'] = 105,
		['level'] = 251,
		['value'] = 50200,
		['badge'] = 1265,
	};
		['554'] = {
		['id'] = 554,
		['attributeType'] = 105,
		['level'] = 252,
		['value'] = 50400,
		['badge'] = 1270,
	};
		['555'] = {
		['id'] = 555,
		['attributeType'] = 105,
		['level'] = 253,
		['value'] = 50600,
		['badge'] = 1275,
	};
		['556'] = {
		['id'] = 556,
		['attributeType'] = 105,
		['level'] = 254,
		['value'] = 50800,
		['badge'] = 1280,
	};
		['557'] = {
		['id'] = 557,
		['attributeType'] = 105,
		['level'] = 255,
		['value'] = 51000,
		['badge'] = 1285,
	};
		['558'] = {
		['id'] = 558,
		['attributeType'] = 105,
		['level'] = 256,
		['value'] = 51200,
		['badge'] = 1290,
	};
		['559'] = {
		['id'] = 559,
		['attributeType'] = 105,
		['level'] = 257,
		['value'] = 51400,
		['badge'] = 1295,
	};
		['560'] = {
		['id'] = 560,
		['attributeType'] = 105,
		['level'] = 258,
		['value'] = 51600,
		['badge'] = 1300,
	};
		['561'] = {
		['id'] = 561,
		['attributeType'] = 105,
		['level'] = 259,
		['value'] = 51800,
		['badge'] = 1305,
	};
		['562'] = {
		['id'] = 562,
		['attributeType'] = 105,
		['level'] = 260,
		['value'] = 52000,
		['badge'] = 1310,
	};
		['563'] = {
		['id'] = 563,
		['attributeType'] = 105,
		['level'] = 261,
		['value'] = 52200,
		['badge'] = 1315,
	};
		['564'] = {
		['id'] = 564,
		['attributeType'] = 105,
		['level'] = 262,
		['value'] = 52400,
		['badge'] = 1320,
	};
		['565'] = {
		['id'] = 565,
		['attributeType'] = 105,
		['level'] = 263,
		['value'] = 52600,
		['badge'] = 1325,
	};
		['566'] = {
		['id'] = 566,
		['attributeType'] = 105,
		['level'] = 264,
		['value'] = 52800,
		['badge'] = 1330,
	};
		['567'] = {
		['id'] = 567,
		['attributeType'] = 105,
		['level'] = 265,
		['value'] = 53000,
		['badge'] = 1335,
	};
		['568'] = {
		['id'] = 568,
		['attributeType'] = 105,
		['level'] = 266,
		['value'] = 53200,
		['badge'] = 1340,
	};
		['569'] = {
		['id'] = 569,
		['attributeType'] = 105,
		['level'] = 267,
		['value'] = 53400,
		['badge'] = 1345,
	};
		['570'] = {
		['id'] = 570,
		['attributeType'] = 105,
		['level'] = 268,
		['value'] = 53600,
		['badge'] = 1350,
	};
		['571'] = {
		['id'] = 571,
		['attributeType'] = 105,
		['level'] = 269,
		['value'] = 53800,
		['badge'] = 1355,
	};
		['572'] = {
		['id'] = 572,
		['attributeType'] = 105,
		['level'] = 270,
		['value'] = 54000,
		['badge'] = 1360,
	};
		['573'] = {
		['id'] = 573,
		['attributeType'] = 105,
		['level'] = 271,
		['value'] = 54200,
		['badge'] = 1365,
	};
		['574'] = {
		['id'] = 574,
		['attributeType'] = 105,
		['level'] = 272,
		['value'] = 54400,
		['badge'] = 1370,
	};
		['575'] = {
		['id'] = 575,
		['attributeType'] = 105,
		['level'] = 273,
		['value'] = 54600,
		['badge'] = 1375,
	};
		['576'] = {
		['id'] = 576,
		['attributeType'] = 105,
		['level'] = 274,
		['value'] = 54800,
		['badge'] = 1380,
	};
		['577'] = {
		['id'] = 577,
		['attributeType'] = 105,
		['level'] = 275,
		['value'] = 55000,
		['badge'] = 1385,
	};
		['578'] = {
		['id'] = 578,
		['attributeType'] = 105,
		['level'] = 276,
		['value'] = 55200,
		['badge'] = 1390,
	};
		['579'] = {
		['id'] = 579,
		['attributeType'] = 105,
		['level'] = 277,
		['value'] = 55400,
		['badge'] = 1395,
	};
		['580'] = {
		['id'] = 580,
		['attributeType'] = 105,
		['level'] = 278,
		['value'] = 55600,
		['badge'] = 1400,
	};
		['581'] = {
		['id'] = 581,
		['attributeType'] = 105,
		['level'] = 279,
		['value'] = 55800,
		['badge'] = 1405,
	};
		['582'] = {
		['id'] = 582,
		['attributeType'] = 105,
		['level'] = 280,
		['value'] = 56000,
		['badge'] = 1410,
	};
		['583'] = {
		['id'] = 583,
		['attributeType'] = 105,
		['level'] = 281,
		['value'] = 56200,
		['badge'] = 1415,
	};
		['584'] = {
		['id'] = 584,
		['attributeType'] = 105,
		['level'] = 282,
		['value'] = 56400,
		['badge'] = 1420,
	};
		['585'] = {
		['id'] = 585,
		['attributeType'] = 105,
		['level'] = 283,
		['value'] = 56600,
		['badge'] = 1425,
	};
		['586'] = {
		['id'] = 586,
		['attributeType'] = 105,
		['level'] = 284,
		['value'] = 56800,
		['badge'] = 1430,
	};
		['587'] = {
		['id'] = 587,
		['attributeType'] = 105,
		['level'] = 285,
		['value'] = 57000,
		['badge'] = 1435,
	};
		['588'] = {
		['id'] = 588,
		['attributeType'] = 105,
		['level'] = 286,
		['value'] = 57200,
		['badge'] = 1440,
	};
		['589'] = {
		['id'] = 589,
		['attributeType'] = 105,
		['level'] = 287,
		['value'] = 57400,
		['badge'] = 1445,
	};
		['590'] = {
		['id'] = 590,
		['attributeType'] = 105,
		['level'] = 288,
		['value'] = 57600,
		['badge'] = 1450,
	};
		['591'] = {
		['id'] = 591,
		['attributeType'] = 105,
		['level'] = 289,
		['value'] = 57800,
		['badge'] = 1455,
	};
		['592'] = {
		['id'] = 592,
		['attributeType'] = 105,
		['level'] = 290,
		['value'] = 58000,
		['badge'] = 1460,
	};
		['593'] = {
		['id'] = 593,
		['attributeType'] = 105,
		['level'] = 291,
		['value'] = 58200,
		['badge'] = 1465,
	};
		['594'] = {
		['id'] = 594,
		['attributeType'] = 105,
		['level'] = 292,
		['value'] = 58400,
		['badge'] = 1470,
	};
		['595'] = {
		['id'] = 595,
		['attributeType'] = 105,
		['level'] = 293,
		['value'] = 58600,
		['badge'] = 1475,
	};
		['596'] = {
		['id'] = 596,
		['attributeType'] = 105,
		['level'] = 294,
		['value'] = 58800,
		['badge'] = 1480,
	};
		['597'] = {
		['id'] = 597,
		['attributeType'] = 105,
		['level'] = 295,
		['value'] = 59000,
		['badge'] = 1485,
	};
		['598'] = {
		['id'] = 598,
		['attributeType'] = 105,
		['level'] = 296,
		['value'] = 59200,
		['badge'] = 1490,
	};
		['599'] = {
		['id'] = 599,
		['attributeType'] = 105,
		['level'] = 297,
		['value'] = 59400,
		['badge'] = 1495,
	};
		['600'] = {
		['id'] = 600,
		['attributeType'] = 105,
		['level'] = 298,
		['value'] = 59600,
		['badge'] = 1500,
	};
		['601'] = {
		['id'] = 601,
		['attributeType'] = 105,
		['level'] = 299,
		['value'] = 59800,
		['badge'] = 1505,
	};
		['602'] = {
		['id'] = 602,
		['attributeType'] = 105,
		['level'] = 300,
		['value'] = 60000,
		['badge'] = 1510,
	};
	};
setmetatable(t, {__index = function(_, key) print(string.format("error:can't access to %s:", "TeamAdditionConfig") .. tostring(key)) end})
return t