var
  v, other: Variant;
  list: array of Integer;
  big: Int64;
  b: Byte;
  i: Integer;
  s: string;
  w: WideString;
  ok: Boolean;
begin
  Check(VarIsEmpty(v) and not VarIsNull(v) and VarIsNull(Null), 'Empty and Null');
  w := 'w';
  CheckEqual(VarType(b), varInteger, 'a Byte');
  CheckEqual(VarType(big), varInt64, 'an Int64');
  CheckEqual(VarType(1.5), varDouble, 'a real');
  CheckEqual(VarType(True), varBoolean, 'a Boolean');
  CheckEqual(VarType(s), varString, 'a string');
  CheckEqual(VarType(w), varOleStr, 'a wide text');
  CheckEqual(VarType(Now), varDate, 'a date');
  CheckEqual(VarType(list), varArray + varVariant, 'an array');

  v := 7;
  CheckEqual(v / 2, 3, 'an integer divides as one');
  CheckEqual(v + 0.5, 7.5, 'an integer and a real');
  other := '3';
  CheckEqual(v * other, 21, 'a text counts as its number');
  CheckEqual((v shl 4) or (v mod 4), 115, 'bits');
  CheckEqual(-v, -7, 'minus');
  v := 7.0;
  CheckEqual(v / 2, 3.5, 'a real divides as one');
  v := 2147483647;
  v := v + 1;
  big := v;
  CheckEqual(Int64ToStr(big), '2147483648', 'an integer widens');

  v := '1';
  other := '2';
  CheckEqual(v + other, '12', 'texts join');
  CheckEqual(VarType(v + w), varOleStr, 'a wide text makes the sum wide');
  v := Unassigned;
  CheckEqual(v + other, '2', 'Empty and a text');
  CheckEqual(v + 2, 2, 'Empty and a number');
  v := Null;
  Check(VarIsNull(v + 1) and VarIsNull(other + v), 'Null spreads');
  Check((v = Null) and (v <> 0) and (v < other), 'Null compares');

  v := '10';
  Check((v < other) and (v > 2), 'as texts, or as numbers beside a number');
  i := 10;
  Check(i = v, 'a number on the left');

  v := 2.5;
  i := v;
  s := v;
  CheckEqual(IntToStr(i) + ' ' + s, '2 2.5', 'reading a real');
  v := 'A';
  b := v;
  CheckEqual(b, 65, 'one character into a Byte');
  Check(b = v, 'and compared with it');
  v := True;
  ok := v;
  s := v;
  Check((ok = True) and (s = 'True'), 'reading a Boolean');
  other := False;
  CheckEqual(VarType(v and other), varBoolean, 'Booleans stay Booleans');

  v := EncodeDate(2024, 2, 28);
  other := v + 2;
  CheckEqual(VarType(other), varDate, 'a date moves');
  CheckEqual(VarType(other - v), varDouble, 'the distance of two dates');
end.
